<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>BoardCatalogue</name>
    <message>
        <source>VorLa Controller</source>
        <translation>沃拉主控</translation>
    </message>
    <message>
        <source>XYZ/HBOT/Ultimaker/CoreXY</source>
        <translation>XYZ及HBOT及Ultimaker及CoreXY</translation>
    </message>
    <message>
        <source>        Delta/Kossel        </source>
        <translation>        Delta及Kossel        </translation>
    </message>
    <message>
        <source>DLP_V3.0.8</source>
        <translation>DLP机器完整参数_V3.0.8</translation>
    </message>
</context>
<context>
    <name>ControlNames</name>
    <message>
        <source>Export the parameter file</source>
        <translation>导出参数文件</translation>
    </message>
    <message>
        <source>Get file</source>
        <translation>获取文件</translation>
    </message>
    <message>
        <source>Pick a file and copy it where you choose</source>
        <translation>选出一个文件，复制到所选的位置</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>Each parameter&apos;s comment, switch and value</source>
        <translation>每个参数的注释、开关和数值</translation>
    </message>
    <message>
        <source>Export hint</source>
        <translation>导出提示</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Find the search text in the problem cases</source>
        <translation>在问题案列中查找搜索框里的文字</translation>
    </message>
    <message>
        <source>Search text</source>
        <translation>搜索框</translation>
    </message>
    <message>
        <source>The text to find in the problem cases</source>
        <translation>要在问题案列中查找的文字</translation>
    </message>
    <message>
        <source>Opens the list of boards</source>
        <translation>打开主板列表</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>说明</translation>
    </message>
    <message>
        <source>Problem cases</source>
        <translation>问题案列</translation>
    </message>
</context>
<context>
    <name>FileReading</name>
    <message>
        <source>a named pipe</source>
        <translation>命名管道</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>套接字</translation>
    </message>
    <message>
        <source>no regular file</source>
        <translation>非普通文件</translation>
    </message>
    <message>
        <source>%1 (%2 bytes)</source>
        <translation>%1（%2 字节）</translation>
    </message>
    <message>
        <source>It is %1, not a regular file.</source>
        <translation>这是%1，不是普通文件。</translation>
    </message>
    <message>
        <source>The file is %1; files of this kind are read up to %2.</source>
        <translation>文件大小为 %1，此类文件最多读取 %2。</translation>
    </message>
</context>
<context>
    <name>ImportSummary</name>
    <message>
        <source>
  … and %1 more</source>
        <translation>
  … 另有 %1 行</translation>
    </message>
    <message>
        <source>%1 has no parameter lines; nothing was changed.</source>
        <translation>%1 中没有参数行，未做任何修改。</translation>
    </message>
    <message>
        <source>%1 values were taken from %2.</source>
        <translation>已从 %2 读入 %1 个值。</translation>
    </message>
    <message>
        <source>

This file is a parameter template, not an exported parameter file; its values were taken as the template writes them.</source>
        <translation>

此文件是参数模板，不是导出的参数文件；已按模板中的写法读入其值。</translation>
    </message>
    <message>
        <source>Values that are not valid; they are marked red (%1):</source>
        <translation>无效的参数值，已标红（%1 个）：</translation>
    </message>
    <message>
        <source>Lines not in the board&apos;s own form, read as the board reads them (%1):</source>
        <translation>不是主板自身格式的行，已按主板的读法读入（%1 行）：</translation>
    </message>
    <message>
        <source>Repeated lines; the last one counts, as on the board (%1):</source>
        <translation>重复的参数行，与主板一样以最后一行为准（%1 行）：</translation>
    </message>
    <message>
        <source>Lines of the file this template does not have (%1):</source>
        <translation>文件中本模板没有的参数行（%1 行）：</translation>
    </message>
    <message>
        <source>Parameters the file does not have; they keep the template&apos;s value (%1):</source>
        <translation>文件中没有的参数，保留模板的值（%1 个）：</translation>
    </message>
    <message>
        <source>Parameters the file switches off that cannot be switched off; they stay on (%1):</source>
        <translation>文件关闭了不可关闭的参数，仍保持开启（%1 个）：</translation>
    </message>
    <message>
        <source>Lines that are neither parameters nor comments; they were ignored (%1):</source>
        <translation>既不是参数也不是注释的行，已忽略（%1 行）：</translation>
    </message>
    <message>
        <source>This file was made for %1.
Open it there?</source>
        <translation>此文件是为 %1 制作的。
在那里打开吗？</translation>
    </message>
    <message>
        <source>%1 was not made for any template of this client: at best %2 of its %3 parameter lines have a record (%4). Nothing was changed.</source>
        <translation>%1 不是为本客户端的任何模板制作的：其 %3 个参数行中最多只有 %2 个有对应的参数（%4）。未做任何修改。</translation>
    </message>
    <message>
        <source>The parameter file %1 cannot be read.
%2</source>
        <translation>无法读取参数文件 %1。
%2</translation>
    </message>
</context>
<context>
    <name>InfoPages</name>
    <message>
        <source>Save file</source>
        <translation>保存文件</translation>
    </message>
    <message>
        <source>Copying the file…</source>
        <translation>正在复制文件…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Get file</source>
        <translation>获取文件</translation>
    </message>
    <message>
        <source>Could not copy %1 to %2.
%3</source>
        <translation>无法将 %1 复制到 %2。
%3</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 已存在。
要替换它吗？</translation>
    </message>
</context>
<context>
    <name>Keyboard</name>
    <message>
        <source>Export the parameter file</source>
        <translation>导出参数文件</translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation>主控介绍</translation>
    </message>
    <message>
        <source>Machine Parameters</source>
        <translation>参数设置</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>主控固件</translation>
    </message>
    <message>
        <source>Screen UI</source>
        <translation>主控界面</translation>
    </message>
    <message>
        <source>Expansion Module</source>
        <translation>相关模块</translation>
    </message>
    <message>
        <source>Problem Cases</source>
        <translation>问题案列</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Update</source>
        <translation>   更新</translation>
    </message>
    <message>
        <source>


Introduction</source>
        <translation>


主控介绍</translation>
    </message>
    <message>
        <source>


Machine Parameters</source>
        <translation>


参数设置</translation>
    </message>
    <message>
        <source>


Firmware</source>
        <translation>


主控固件</translation>
    </message>
    <message>
        <source>search...</source>
        <translation>搜索...</translation>
    </message>
    <message>
        <source>VorLa Controller</source>
        <translation>沃拉主控    </translation>
    </message>
    <message>
        <source>Engilsh</source>
        <translation>      语言</translation>
    </message>
    <message>
        <source>


Screen UI</source>
        <translation>


主控界面</translation>
    </message>
    <message>
        <source>


Expansion Module</source>
        <translation>


相关模块</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>   官网</translation>
    </message>
    <message>
        <source>VorLaCloud  </source>
        <translation>沃拉云</translation>
    </message>
    <message>
        <source>


Problem Cases</source>
        <translation>


问题案列</translation>
    </message>
    <message>
        <source>Store  </source>
        <translation>购买网站</translation>
    </message>
</context>
<context>
    <name>Navigation</name>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Engilsh</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>官网</translation>
    </message>
    <message>
        <source>VorLaCloud  </source>
        <translation>沃拉云</translation>
    </message>
    <message>
        <source>Store  </source>
        <translation>购买链接</translation>
    </message>
    <message>
        <source>


Introduction</source>
        <translation>


主控介绍</translation>
    </message>
    <message>
        <source>


Machine Parameters</source>
        <translation>


参数设置</translation>
    </message>
    <message>
        <source>


Firmware</source>
        <translation>


主控固件</translation>
    </message>
    <message>
        <source>


Screen UI</source>
        <translation>


主控界面</translation>
    </message>
    <message>
        <source>


Expansion Module</source>
        <translation>


相关模块</translation>
    </message>
    <message>
        <source>


Problem Cases</source>
        <translation>


问题案列</translation>
    </message>
    <message>
        <source>search...</source>
        <translation>搜索...</translation>
    </message>
</context>
<context>
    <name>PageContext</name>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Please choose the  controller
</source>
        <comment>parameters page</comment>
        <translation>未选择主板
</translation>
    </message>
    <message>
        <source>Please choose the  controller
</source>
        <translation>未选择主板</translation>
    </message>
    <message>
        <source>Warnning</source>
        <translation>Warnning</translation>
    </message>
    <message>
        <source>can&apos;t open %1
%2</source>
        <translation>can&apos;t open %1
%2</translation>
    </message>
</context>
<context>
    <name>PanelLists</name>
    <message>
        <source>5-inch screen</source>
        <translation>5.0英寸屏幕</translation>
    </message>
    <message>
        <source>2.8-inch screen</source>
        <translation>2.8英寸屏幕</translation>
    </message>
    <message>
        <source>3.5-inch screen</source>
        <translation>3.5英寸屏幕</translation>
    </message>
    <message>
        <source>4.3-5.0-inch
 screen</source>
        <translation>4.3-5.0英寸屏幕</translation>
    </message>
    <message>
        <source>7.0-10.1-inch
 screen</source>
        <translation>7.0-10.1英寸屏幕</translation>
    </message>
    <message>
        <source>SD card slot</source>
        <translation>SD卡外接模块</translation>
    </message>
    <message>
        <source>USB port external</source>
        <translation>USB外接模块</translation>
    </message>
    <message>
        <source>WIFI Module</source>
        <translation>WIFI模块</translation>
    </message>
    <message>
        <source>High Power
Motor Drive</source>
        <translation>外接驱动器</translation>
    </message>
    <message>
        <source>Power Continued
 to Play</source>
        <translation>断电续打模块</translation>
    </message>
    <message>
        <source>power 
continued to play</source>
        <translation>大型断电续打</translation>
    </message>
    <message>
        <source>Micro-Power 
Continued to Play</source>
        <translation>Mini断电续打</translation>
    </message>
    <message>
        <source>Heated bed 
power expansion</source>
        <translation>外接大热床模块</translation>
    </message>
    <message>
        <source>WIFIModule</source>
        <translation>WIFI模块</translation>
    </message>
    <message>
        <source>3 in 1 out Module</source>
        <translation>三进一出模块</translation>
    </message>
    <message>
        <source>Double Nozzles
 Module</source>
        <translation>双头模块</translation>
    </message>
    <message>
        <source>Heated Bed
Power Expansion</source>
        <translation>外接大热床模块</translation>
    </message>
    <message>
        <source>USB port external</source>
        <comment>VorLa M lite</comment>
        <translation>USB驱动模块</translation>
    </message>
    <message>
        <source>E2 module</source>
        <translation>双头模块</translation>
    </message>
    <message>
        <source>Z2 module</source>
        <translation>双Z模块</translation>
    </message>
</context>
<context>
    <name>ParameterExport</name>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>This tab has no parameters to export.</source>
        <translation>此页没有可导出的参数。</translation>
    </message>
    <message>
        <source>These values are not valid:
%1

Export anyway?</source>
        <translation>以下参数值无效：
%1

仍然导出吗？</translation>
    </message>
    <message>
        <source>Export anyway</source>
        <translation>仍然导出</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Complete machine parameters</source>
        <translation>机器完整参数</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 已存在。
要替换它吗？</translation>
    </message>
    <message>
        <source>The file&apos;s encoding (%1) cannot hold these parameters:
%2

Write the parameter file as UTF-8 instead? Cancel writes nothing.</source>
        <translation>文件的编码（%1）无法写入以下参数：
%2

改用 UTF-8 写入参数文件吗？取消则不写入。</translation>
    </message>
    <message>
        <source>The parameter file %1 was not saved.
%2</source>
        <translation>参数文件 %1 未能保存。
%2</translation>
    </message>
</context>
<context>
    <name>ParameterFileOpening</name>
    <message>
        <source> (English)</source>
        <translation>（英文）</translation>
    </message>
    <message>
        <source> (Chinese)</source>
        <translation>（中文）</translation>
    </message>
    <message>
        <source>Open a parameter file</source>
        <translation>打开参数文件</translation>
    </message>
    <message>
        <source>Restore template values</source>
        <translation>恢复模板值</translation>
    </message>
    <message>
        <source>Parameter files (*.gcode);;All files (*)</source>
        <translation>参数文件 (*.gcode);;所有文件 (*)</translation>
    </message>
    <message>
        <source>The changes in %1 were not exported. Discard them and open the file?</source>
        <translation>%1 中的修改尚未导出。放弃这些修改并打开文件吗？</translation>
    </message>
    <message>
        <source>Open there</source>
        <translation>在那里打开</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Give up the changes in %1 and restore the template&apos;s values?</source>
        <translation>放弃 %1 中的修改，恢复模板的值吗？</translation>
    </message>
    <message>
        <source>Not carried over to this language: %1</source>
        <translation>未能带到此语言的参数：%1</translation>
    </message>
</context>
<context>
    <name>ParameterSearch</name>
    <message>
        <source>no match</source>
        <translation>无匹配</translation>
    </message>
</context>
<context>
    <name>ParametersPage</name>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>All Files (*.gcode)</source>
        <translation>All Files (*.gcode)</translation>
    </message>
    <message>
        <source>After the parameter is set, click the arrow to export the parameter file, copy the file to the U disk or SD card and print the file,so the motherboard set up successfully.</source>
        <translation>设置完成后，点此                导出参数文件，并拷贝到U盘/SD卡并打印，即主板配置完成.</translation>
    </message>
    <message>
        <source>You have parameter changes that were not exported. Discard them?</source>
        <translation>有未导出的参数修改，放弃吗？</translation>
    </message>
    <message>
        <source>Machine Parameters</source>
        <translation>参数设置</translation>
    </message>
</context>
<context>
    <name>ProblemCases</name>
    <message>
        <source>Find</source>
        <translation>查找</translation>
    </message>
    <message>
        <source>Cannot find %1</source>
        <translation>找不到 %1</translation>
    </message>
</context>
<context>
    <name>QIODevice</name>
    <message>
        <source>file to open is a directory</source>
        <translation>要打开的文件是一个目录</translation>
    </message>
</context>
<context>
    <name>RecoveryFile</name>
    <message>
        <source>the system names no folder for the user&apos;s data</source>
        <translation>系统未指定用户数据文件夹</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>无法创建文件夹 %1</translation>
    </message>
    <message>
        <source>another client is running</source>
        <translation>另一个客户端正在运行</translation>
    </message>
    <message>
        <source>no lock file can be made in %1</source>
        <translation>无法在 %1 中创建锁文件</translation>
    </message>
    <message>
        <source>Unexported changes cannot be kept for a crash: %1</source>
        <translation>未导出的修改无法为意外退出保存：%1</translation>
    </message>
</context>
<context>
    <name>RemovableDrives</name>
    <message>
        <source>. Eject %1 before you pull it out.</source>
        <translation>。拔出 %1 前请先安全弹出。</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>已保存到 %1</translation>
    </message>
    <message>
        <source>The drive %1 is no longer there, so %2 was not saved.</source>
        <translation>驱动器 %1 已不在，%2 未能保存。</translation>
    </message>
</context>
<context>
    <name>RestoreOffer</name>
    <message>
        <source>English</source>
        <translation>英文</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>, </source>
        <translation>，</translation>
    </message>
    <message>
        <source>Some unexported changes of the last session could not be read and are left out.</source>
        <translation>上次未导出的部分修改无法读取，已略去。</translation>
    </message>
    <message>
        <source>Restore the unexported changes of %1 from the last session?</source>
        <translation>恢复上次未导出的 %1 的修改吗？</translation>
    </message>
    <message>
        <source> and </source>
        <translation>、</translation>
    </message>
    <message>
        <source>Machine Parameters</source>
        <translation>参数设置</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>放弃</translation>
    </message>
    <message>
        <source>Not restored, the template has changed since: %1</source>
        <translation>模板已更改，未能恢复的参数：%1</translation>
    </message>
</context>
<context>
    <name>SearchBar</name>
    <message>
        <source>Find a parameter</source>
        <translation>查找参数</translation>
    </message>
</context>
<context>
    <name>SystemBrowser</name>
    <message>
        <source>No web browser could be started to open %1</source>
        <translation>无法启动网页浏览器打开 %1</translation>
    </message>
</context>
<context>
    <name>ValueCheck</name>
    <message>
        <source>the command takes no value</source>
        <translation>该指令不带数值</translation>
    </message>
    <message>
        <source>no value</source>
        <translation>没有数值</translation>
    </message>
    <message>
        <source>contains spaces</source>
        <translation>含有空格</translation>
    </message>
    <message>
        <source>contains full-width characters</source>
        <translation>含有全角字符</translation>
    </message>
    <message>
        <source>not a floating-point number</source>
        <translation>不是浮点数</translation>
    </message>
    <message>
        <source>not an integer</source>
        <translation>不是整数</translation>
    </message>
    <message>
        <source>outside %1 to %2</source>
        <translation>超出范围%1～%2</translation>
    </message>
</context>
<context>
    <name>WindowTitle</name>
    <message>
        <source>VorLa Client</source>
        <translation>VorLa 客户端</translation>
    </message>
</context>
<context>
    <name>controls</name>
    <message>
        <source>;【【分号后面的为注释，请根据注释说明进行相应的参数修改，分号之后的指令会被忽略】】
;基本格式是Mxxx Ixxx，Mxxx Txxx或者Mxxx Sxxx,其中Ixx(是字母I,integer的首字母，不是数字1)后面接的是整数
;可以为十进制，也可以为十六进制(以0x开头)，Sxx后面接的是浮点数
;The contents after semicolon are comments. Please make appropriate parameters according to the comments
;The basic format is Mxxx Ixxx, Mxxx Txxx or Mxxx Sxxx, among which Ixx (it’s the letter I,
;the first letter of integer,rather than the number 1) is followed by an integer.
;The integer can be either decimal or hexadecimal (beginning with 0x ). Sxx is followed by floating-point numbers</source>
        <translation>;【【分号后面的为注释，请根据注释说明进行相应的参数修改，分号之后的指令会被忽略】】
;基本格式是Mxxx Ixxx，Mxxx Txxx或者Mxxx Sxxx,其中Ixx(是字母I,integer的首字母，不是数字1)后面接的是整数
;可以为十进制，也可以为十六进制(以0x开头)，Sxx后面接的是浮点数
;The contents after semicolon are comments. Please make appropriate parameters according to the comments
;The basic format is Mxxx Ixxx, Mxxx Txxx or Mxxx Sxxx, among which Ixx (it’s the letter I,
;the first letter of integer,rather than the number 1) is followed by an integer.
;The integer can be either decimal or hexadecimal (beginning with 0x ). Sxx is followed by floating-point numbers</translation>
    </message>
</context>
</TS>
