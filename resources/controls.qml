import QtQuick 2.0
import QtQuick.Controls 1.2
import QtQuick.Controls.Styles 1.4

// Both parameter views show this page. MainWindow sets the context properties
// nameModel (comment blocks and heads, interleaved), key (values) and TF
// (flags) each time the parameters page opens; until the first opening they
// do not exist and the columns stay empty.
Rectangle {
    visible: true

    Text {
        id: info
        wrapMode: Text.WordWrap
        font.bold: true
        font.pixelSize: 20
        color: "skyblue"
        text: qsTr(";【【分号后面的为注释，请根据注释说明进行相应的参数修改，分号之后的指令会被忽略】】\n"
                   + ";基本格式是Mxxx Ixxx，Mxxx Txxx或者Mxxx Sxxx,其中Ixx(是字母I,integer的首字母，不是数字1)后面接的是整数\n"
                   + ";可以为十进制，也可以为十六进制(以0x开头)，Sxx后面接的是浮点数\n"
                   + ";The contents after semicolon are comments. Please make appropriate parameters according to the comments\n"
                   + ";The basic format is Mxxx Ixxx, Mxxx Txxx or Mxxx Sxxx, among which Ixx (it’s the letter I,\n"
                   + ";the first letter of integer,rather than the number 1) is followed by an integer.\n"
                   + ";The integer can be either decimal or hexadecimal (beginning with 0x ). Sxx is followed by floating-point numbers")
    }

    // A names row is 25 + 35 = 60 pixels, so a record (block and head) takes
    // 120, as do the field and check-box rows; those columns start level with
    // the first head row.
    Column {
        objectName: "myQmlA"
        x: 60
        y: 150
        width: 50

        ListView {
            width: 1
            height: 20000
            spacing: 35
            model: typeof nameModel === "undefined" ? [] : nameModel
            delegate: Rectangle {
                width: 100
                height: 25

                Text {
                    text: modelData
                    wrapMode: Text.WordWrap
                    font.bold: true
                    font.pixelSize: 18
                }
            }
        }
    }

    Column {
        id: valueColumn
        objectName: "myQmlB"
        x: 198
        y: 208
        width: 1

        signal dataFormQml(int i, string data)

        ListView {
            width: 1
            height: 20000
            spacing: 95
            model: typeof key === "undefined" ? [] : key.getmylist()
            // The placeholder shows the stored value; an untouched field sends
            // an empty text, which keeps it. As high as a names row, so that
            // field rows keep the 120-pixel pitch of the records instead of
            // drifting down with every row.
            delegate: TextField {
                textColor: "black"
                font.bold: true
                font.pixelSize: 20
                implicitWidth: 300
                implicitHeight: 25
                text: ""
                placeholderText: modelData.data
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
                onEditingFinished: {
                    console.log(modelData.index)
                    valueColumn.dataFormQml(modelData.index, text)
                }
            }
        }
    }

    Column {
        id: switchColumn
        objectName: "myQmlC"
        x: 10
        y: 208
        width: 30

        signal dataFormQ(int i, int j)

        // A box starts checked when its record's head is switched on, i.e.
        // does not begin with ";".
        function headActive(record) {
            var head = nameModel[2 * record + 1]
            return head !== undefined && head.charAt(0) !== ";"
        }

        ListView {
            width: 1
            height: 20000
            spacing: 95
            model: typeof TF === "undefined" ? [] : TF.getmylist()
            delegate: CheckBox {
                visible: modelData.data === "true"
                checked: modelData.data !== "true" || switchColumn.headActive(modelData.index)
                style: CheckBoxStyle {
                    background: Rectangle {
                        implicitWidth: 25
                        implicitHeight: 25
                        border.width: 2
                        border.color: "skyblue"
                        radius: 4
                    }
                }
                onClicked: switchColumn.dataFormQ(modelData.index, checked ? 1 : -1)
            }
        }
    }
}
