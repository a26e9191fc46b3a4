import QtQuick 2.4
import "rows.js" as Rows

// A record's switch, drawn as the styled version-1 check box looked. When
// the mouse is released over it or Space is released it asks for the other
// state; checked follows the record's head.
Rectangle {
    id: box
    property bool checked
    // Differs from the template's state; the tip shows its head.
    property bool changed: false
    property string templateTip
    // The record's comment and head, as a screen reader names the box.
    property string spokenName
    // The height of a line of the default font: the controls size the
    // box's inner square by it.
    property real lineHeight
    property bool spaceDown: false
    readonly property bool pressed: pointer.pressed && pointer.containsMouse || spaceDown
    // A click gives the box the keys, as Tab does, but shows no focus until
    // a key is used.
    property bool focusFromClick: false
    readonly property bool showsFocus: activeFocus && !focusFromClick
    onActiveFocusChanged: focusFromClick = focusFromClick && activeFocus

    signal switched(bool on)
    signal pointerEntered(Item line)
    signal pointerExited(Item line)

    implicitWidth: 25
    implicitHeight: 25
    border.width: 2
    border.color: Rows.boxBorder(changed)
    radius: 4
    activeFocusOnTab: true
    Accessible.role: Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: checked
    Accessible.name: spokenName

    Keys.onPressed: function(event) {
        focusFromClick = false
        if (event.key === Qt.Key_Space && !event.isAutoRepeat && !pointer.pressed)
            spaceDown = true
    }
    Keys.onReleased: function(event) {
        if (event.key === Qt.Key_Space && !event.isAutoRepeat && spaceDown) {
            spaceDown = false
            switched(!checked)
        }
    }

    // A faint light edge below the square.
    Rectangle {
        y: indicator.y
        width: indicator.width
        height: indicator.height + 1
        radius: indicator.radius
        color: "#44ffffff"
    }

    Rectangle {
        id: indicator
        readonly property real size: Math.round(box.lineHeight)
        y: Math.round((parent.height - size) / 2)
        width: size
        height: size
        radius: size * 0.16
        border.color: Rows.squareEdge(box.showsFocus)
        gradient: Gradient {
            GradientStop { position: 0; color: "#eee" }
            GradientStop { position: 0.1; color: Rows.squareShade(box.pressed) }
            GradientStop { position: 1; color: "#fff" }
        }

        Tick {
            visible: box.checked
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 1
        }
    }

    // Where the controls show a focused box's label, which is empty.
    Rectangle {
        visible: box.showsFocus
        x: (indicator.width + Math.round(box.lineHeight / 4) + box.width) / 2 - 3
        y: indicator.y - 1
        width: 6
        height: indicator.height + 2
        radius: 3
        color: "#224f9fef"
        border.color: "#28466f"
        opacity: 0.6
    }

    MouseArea {
        id: pointer
        anchors.fill: parent
        hoverEnabled: box.changed
        onEntered: box.pointerEntered(box)
        onExited: box.pointerExited(box)
        onPressed: {
            box.focusFromClick = box.focusFromClick || !box.activeFocus
            box.forceActiveFocus()
        }
        onClicked: box.switched(!box.checked)
    }

    // The focus ring, clear of the box's own edge; last, so that the row's
    // other items keep their places.
    Rectangle {
        visible: Rows.showsRing(box.activeFocus, box.focusFromClick)
        anchors.fill: parent
        anchors.margins: -Rows.focusRingGap
        color: "transparent"
        border.color: Rows.focusRingColour
        border.width: Rows.focusRingWidth
        radius: 2
    }
}
