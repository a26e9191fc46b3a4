import QtQuick 2.4

// How a parameter line is written, above the columns. Its texts keep the
// page's translation context.
Text {
    wrapMode: Text.WordWrap
    // Scaled glyphs come from one cache for all sizes, which a view drawing
    // again fills in another order, and the text comes out a shade different.
    renderType: Text.NativeRendering
    font.bold: true
    font.pixelSize: 20
    color: "#239fd2"
    text: qsTranslate("controls", ";【【分号后面的为注释，请根据注释说明进行相应的参数修改，分号之后的指令会被忽略】】\n"
               + ";基本格式是Mxxx Ixxx，Mxxx Txxx或者Mxxx Sxxx,其中Ixx(是字母I,integer的首字母，不是数字1)后面接的是整数\n"
               + ";可以为十进制，也可以为十六进制(以0x开头)，Sxx后面接的是浮点数\n"
               + ";The contents after semicolon are comments. Please make appropriate parameters according to the comments\n"
               + ";The basic format is Mxxx Ixxx, Mxxx Txxx or Mxxx Sxxx, among which Ixx (it’s the letter I,\n"
               + ";the first letter of integer,rather than the number 1) is followed by an integer.\n"
               + ";The integer can be either decimal or hexadecimal (beginning with 0x ). Sxx is followed by floating-point numbers")
}
