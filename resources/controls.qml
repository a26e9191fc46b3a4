import QtQuick 2.0

Rectangle {
    visible: true
}
