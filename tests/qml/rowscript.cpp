// Runs the Qt Quick test cases (tst_*.qml) of this folder.
#include <QtQuickTest>

QUICK_TEST_MAIN(rowscript)
