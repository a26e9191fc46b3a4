import QtQuick 2.4

// The least a page can do to show parameter rows: one list as large as the
// part of the page in sight, each row a comment, a head, a field and a box
// drawn from plain items, spaced as on the client's page.
ListView {
    model: floorModel

    delegate: Item {
        width: ListView.view.width
        height: 120

        Text {
            x: 60
            width: parent.width - 70
            text: comment
            elide: Text.ElideRight
            font.bold: true
            font.pixelSize: 18
        }

        Text {
            x: 60
            y: 60
            width: parent.width - 70
            text: head
            elide: Text.ElideRight
            font.bold: true
            font.pixelSize: 18
        }

        Rectangle {
            x: 10
            y: 60
            width: 25
            height: 25
            visible: box
            border.width: 2
            border.color: "skyblue"
            radius: 4
        }

        Rectangle {
            x: 198
            y: 60
            width: 300
            height: 25
            color: "white"
            border.color: "skyblue"
            border.width: 2
            radius: 5

            Text {
                anchors.fill: input
                text: value
                visible: input.text === ""
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                font: input.font
                color: Qt.rgba(0, 0, 0, 0.5)
            }

            TextInput {
                id: input
                anchors.fill: parent
                anchors.leftMargin: 8
                anchors.rightMargin: 8
                verticalAlignment: TextInput.AlignVCenter
                font.bold: true
                font.pixelSize: 20
            }
        }
    }
}
