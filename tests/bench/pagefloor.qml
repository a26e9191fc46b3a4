import QtQuick 2.0
import QtQuick.Controls 1.2
import QtQuick.Controls.Styles 1.4

// The least a page can do to show parameter rows: one column of records,
// each a text field and a check box styled and spaced as on the client's
// page. The first `boxes` records show their box.
Rectangle {
    property var values: []
    property int boxes: 0

    Column {
        y: 208
        spacing: 95

        Repeater {
            model: values

            Item {
                width: 500
                height: 25

                CheckBox {
                    x: 10
                    visible: index < boxes
                    style: CheckBoxStyle {
                        background: Rectangle {
                            implicitWidth: 25
                            implicitHeight: 25
                            border.width: 2
                            border.color: "skyblue"
                            radius: 4
                        }
                    }
                }

                TextField {
                    x: 198
                    textColor: "black"
                    font.bold: true
                    font.pixelSize: 20
                    implicitWidth: 300
                    implicitHeight: 25
                    placeholderText: modelData
                    style: TextFieldStyle {
                        padding.top: 0
                        padding.bottom: 0
                        background: Rectangle {
                            color: "white"
                            border.color: "skyblue"
                            border.width: 2
                            radius: 5
                        }
                    }
                }
            }
        }
    }
}
