<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>BoardCatalogue</name>
    <message>
        <source>VorLa Controller</source>
        <translation>VorLa Controller</translation>
    </message>
    <message>
        <source>XYZ/HBOT/Ultimaker/CoreXY</source>
        <translation>XYZ/HBOT/Ultimaker/CoreXY</translation>
    </message>
    <message>
        <source>        Delta/Kossel        </source>
        <translation>        Delta/Kossel        </translation>
    </message>
    <message>
        <source>DLP_V3.0.8</source>
        <translation>DLP_V3.0.8</translation>
    </message>
</context>
<context>
    <name>ControlNames</name>
    <message>
        <source>Export the parameter file</source>
        <translation>Export the parameter file</translation>
    </message>
    <message>
        <source>Get file</source>
        <translation>Get file</translation>
    </message>
    <message>
        <source>Pick a file and copy it where you choose</source>
        <translation>Pick a file and copy it where you choose</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Each parameter&apos;s comment, switch and value</source>
        <translation>Each parameter&apos;s comment, switch and value</translation>
    </message>
    <message>
        <source>Export hint</source>
        <translation>Export hint</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Find the search text in the problem cases</source>
        <translation>Find the search text in the problem cases</translation>
    </message>
    <message>
        <source>Search text</source>
        <translation>Search text</translation>
    </message>
    <message>
        <source>The text to find in the problem cases</source>
        <translation>The text to find in the problem cases</translation>
    </message>
    <message>
        <source>Opens the list of boards</source>
        <translation>Opens the list of boards</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Problem cases</source>
        <translation>Problem cases</translation>
    </message>
</context>
<context>
    <name>FileReading</name>
    <message>
        <source>a named pipe</source>
        <translation>a named pipe</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>a device</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>a socket</translation>
    </message>
    <message>
        <source>no regular file</source>
        <translation>no regular file</translation>
    </message>
    <message>
        <source>%1 (%2 bytes)</source>
        <translation>%1 (%2 bytes)</translation>
    </message>
    <message>
        <source>It is %1, not a regular file.</source>
        <translation>It is %1, not a regular file.</translation>
    </message>
    <message>
        <source>The file is %1; files of this kind are read up to %2.</source>
        <translation>The file is %1; files of this kind are read up to %2.</translation>
    </message>
</context>
<context>
    <name>ImportSummary</name>
    <message>
        <source>
  … and %1 more</source>
        <translation>
  … and %1 more</translation>
    </message>
    <message>
        <source>%1 has no parameter lines; nothing was changed.</source>
        <translation>%1 has no parameter lines; nothing was changed.</translation>
    </message>
    <message>
        <source>%1 values were taken from %2.</source>
        <translation>%1 values were taken from %2.</translation>
    </message>
    <message>
        <source>

This file is a parameter template, not an exported parameter file; its values were taken as the template writes them.</source>
        <translation>

This file is a parameter template, not an exported parameter file; its values were taken as the template writes them.</translation>
    </message>
    <message>
        <source>Values that are not valid; they are marked red (%1):</source>
        <translation>Values that are not valid; they are marked red (%1):</translation>
    </message>
    <message>
        <source>Lines not in the board&apos;s own form, read as the board reads them (%1):</source>
        <translation>Lines not in the board&apos;s own form, read as the board reads them (%1):</translation>
    </message>
    <message>
        <source>Repeated lines; the last one counts, as on the board (%1):</source>
        <translation>Repeated lines; the last one counts, as on the board (%1):</translation>
    </message>
    <message>
        <source>Lines of the file this template does not have (%1):</source>
        <translation>Lines of the file this template does not have (%1):</translation>
    </message>
    <message>
        <source>Parameters the file does not have; they keep the template&apos;s value (%1):</source>
        <translation>Parameters the file does not have; they keep the template&apos;s value (%1):</translation>
    </message>
    <message>
        <source>Parameters the file switches off that cannot be switched off; they stay on (%1):</source>
        <translation>Parameters the file switches off that cannot be switched off; they stay on (%1):</translation>
    </message>
    <message>
        <source>Lines that are neither parameters nor comments; they were ignored (%1):</source>
        <translation>Lines that are neither parameters nor comments; they were ignored (%1):</translation>
    </message>
    <message>
        <source>This file was made for %1.
Open it there?</source>
        <translation>This file was made for %1.
Open it there?</translation>
    </message>
    <message>
        <source>%1 was not made for any template of this client: at best %2 of its %3 parameter lines have a record (%4). Nothing was changed.</source>
        <translation>%1 was not made for any template of this client: at best %2 of its %3 parameter lines have a record (%4). Nothing was changed.</translation>
    </message>
    <message>
        <source>The parameter file %1 cannot be read.
%2</source>
        <translation>The parameter file %1 cannot be read.
%2</translation>
    </message>
</context>
<context>
    <name>InfoPages</name>
    <message>
        <source>Save file</source>
        <translation>Save file</translation>
    </message>
    <message>
        <source>Copying the file…</source>
        <translation>Copying the file…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Get file</source>
        <translation>Get file</translation>
    </message>
    <message>
        <source>Could not copy %1 to %2.
%3</source>
        <translation>Could not copy %1 to %2.
%3</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 already exists.
Do you want to replace it?</translation>
    </message>
</context>
<context>
    <name>Keyboard</name>
    <message>
        <source>Export the parameter file</source>
        <translation>Export the parameter file</translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation>Introduction</translation>
    </message>
    <message>
        <source>Machine Parameters</source>
        <translation>Machine Parameters</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Screen UI</source>
        <translation>Screen UI</translation>
    </message>
    <message>
        <source>Expansion Module</source>
        <translation>Expansion Module</translation>
    </message>
    <message>
        <source>Problem Cases</source>
        <translation>Problem Cases</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>


Introduction</source>
        <translation>


Introduction</translation>
    </message>
    <message>
        <source>


Machine Parameters</source>
        <translation>


Machine Parameters</translation>
    </message>
    <message>
        <source>


Firmware</source>
        <translation>


Firmware</translation>
    </message>
    <message>
        <source>search...</source>
        <translation>search...</translation>
    </message>
    <message>
        <source>VorLa Controller</source>
        <translation>VorLa Controller</translation>
    </message>
    <message>
        <source>Engilsh</source>
        <translation>Engilsh</translation>
    </message>
    <message>
        <source>


Screen UI</source>
        <translation>


Screen UI</translation>
    </message>
    <message>
        <source>


Expansion Module</source>
        <translation>


Expansion Module</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>VorLaCloud  </source>
        <translation>VorLaCloud  </translation>
    </message>
    <message>
        <source>


Problem Cases</source>
        <translation>


Problem Cases</translation>
    </message>
    <message>
        <source>Store  </source>
        <translation>Store  </translation>
    </message>
</context>
<context>
    <name>Navigation</name>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Engilsh</source>
        <translation>Engilsh</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>VorLaCloud  </source>
        <translation>VorLaCloud  </translation>
    </message>
    <message>
        <source>Store  </source>
        <translation>Store  </translation>
    </message>
    <message>
        <source>


Introduction</source>
        <translation>


Introduction</translation>
    </message>
    <message>
        <source>


Machine Parameters</source>
        <translation>


Machine Parameters</translation>
    </message>
    <message>
        <source>


Firmware</source>
        <translation>


Firmware</translation>
    </message>
    <message>
        <source>


Screen UI</source>
        <translation>


Screen UI</translation>
    </message>
    <message>
        <source>


Expansion Module</source>
        <translation>


Expansion Module</translation>
    </message>
    <message>
        <source>


Problem Cases</source>
        <translation>


Problem Cases</translation>
    </message>
    <message>
        <source>search...</source>
        <translation>search...</translation>
    </message>
</context>
<context>
    <name>PageContext</name>
    <message>
        <source>Notice</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>Please choose the  controller
</source>
        <comment>parameters page</comment>
        <translation>Please choose the  controller
</translation>
    </message>
    <message>
        <source>Please choose the  controller
</source>
        <translation>Please choose the  controller
</translation>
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
        <translation>5-inch screen</translation>
    </message>
    <message>
        <source>2.8-inch screen</source>
        <translation>2.8-inch screen</translation>
    </message>
    <message>
        <source>3.5-inch screen</source>
        <translation>3.5-inch screen</translation>
    </message>
    <message>
        <source>4.3-5.0-inch
 screen</source>
        <translation>4.3-5.0-inch
 screen</translation>
    </message>
    <message>
        <source>7.0-10.1-inch
 screen</source>
        <translation>7.0-10.1-inch
 screen</translation>
    </message>
    <message>
        <source>SD card slot</source>
        <translation>SD card slot</translation>
    </message>
    <message>
        <source>USB port external</source>
        <translation>USB port external</translation>
    </message>
    <message>
        <source>WIFI Module</source>
        <translation>WIFI Module</translation>
    </message>
    <message>
        <source>High Power
Motor Drive</source>
        <translation>High Power
Motor Drive</translation>
    </message>
    <message>
        <source>Power Continued
 to Play</source>
        <translation>Power Continued
 to Play</translation>
    </message>
    <message>
        <source>power 
continued to play</source>
        <translation>power 
continued to play</translation>
    </message>
    <message>
        <source>Micro-Power 
Continued to Play</source>
        <translation>Micro-Power 
Continued to Play</translation>
    </message>
    <message>
        <source>Heated bed 
power expansion</source>
        <translation>Heated bed 
power expansion</translation>
    </message>
    <message>
        <source>WIFIModule</source>
        <translation>WIFIModule</translation>
    </message>
    <message>
        <source>3 in 1 out Module</source>
        <translation>3 in 1 out Module</translation>
    </message>
    <message>
        <source>Double Nozzles
 Module</source>
        <translation>Double Nozzles
 Module</translation>
    </message>
    <message>
        <source>Heated Bed
Power Expansion</source>
        <translation>Heated Bed
Power Expansion</translation>
    </message>
    <message>
        <source>USB port external</source>
        <comment>VorLa M lite</comment>
        <translation>USB port external</translation>
    </message>
    <message>
        <source>E2 module</source>
        <translation>E2 module</translation>
    </message>
    <message>
        <source>Z2 module</source>
        <translation>Z2 module</translation>
    </message>
</context>
<context>
    <name>ParameterExport</name>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>This tab has no parameters to export.</source>
        <translation>This tab has no parameters to export.</translation>
    </message>
    <message>
        <source>These values are not valid:
%1

Export anyway?</source>
        <translation>These values are not valid:
%1

Export anyway?</translation>
    </message>
    <message>
        <source>Export anyway</source>
        <translation>Export anyway</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Complete machine parameters</source>
        <translation>Complete machine parameters</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 already exists.
Do you want to replace it?</translation>
    </message>
    <message>
        <source>The file&apos;s encoding (%1) cannot hold these parameters:
%2

Write the parameter file as UTF-8 instead? Cancel writes nothing.</source>
        <translation>The file&apos;s encoding (%1) cannot hold these parameters:
%2

Write the parameter file as UTF-8 instead? Cancel writes nothing.</translation>
    </message>
    <message>
        <source>The parameter file %1 was not saved.
%2</source>
        <translation>The parameter file %1 was not saved.
%2</translation>
    </message>
</context>
<context>
    <name>ParameterFileOpening</name>
    <message>
        <source> (English)</source>
        <translation> (English)</translation>
    </message>
    <message>
        <source> (Chinese)</source>
        <translation> (Chinese)</translation>
    </message>
    <message>
        <source>Open a parameter file</source>
        <translation>Open a parameter file</translation>
    </message>
    <message>
        <source>Restore template values</source>
        <translation>Restore template values</translation>
    </message>
    <message>
        <source>Parameter files (*.gcode);;All files (*)</source>
        <translation>Parameter files (*.gcode);;All files (*)</translation>
    </message>
    <message>
        <source>The changes in %1 were not exported. Discard them and open the file?</source>
        <translation>The changes in %1 were not exported. Discard them and open the file?</translation>
    </message>
    <message>
        <source>Open there</source>
        <translation>Open there</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Give up the changes in %1 and restore the template&apos;s values?</source>
        <translation>Give up the changes in %1 and restore the template&apos;s values?</translation>
    </message>
    <message>
        <source>Not carried over to this language: %1</source>
        <translation>Not carried over to this language: %1</translation>
    </message>
</context>
<context>
    <name>ParameterSearch</name>
    <message>
        <source>no match</source>
        <translation>no match</translation>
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
        <translation>After the parameter is set, click the arrow to export the parameter file, copy the file to the U disk or SD card and print the file,so the motherboard set up successfully.</translation>
    </message>
    <message>
        <source>You have parameter changes that were not exported. Discard them?</source>
        <translation>You have parameter changes that were not exported. Discard them?</translation>
    </message>
    <message>
        <source>Machine Parameters</source>
        <translation>Machine Parameters</translation>
    </message>
</context>
<context>
    <name>ProblemCases</name>
    <message>
        <source>Find</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Cannot find %1</source>
        <translation>Cannot find %1</translation>
    </message>
</context>
<context>
    <name>QIODevice</name>
    <message>
        <source>file to open is a directory</source>
        <translation>file to open is a directory</translation>
    </message>
</context>
<context>
    <name>RecoveryFile</name>
    <message>
        <source>the system names no folder for the user&apos;s data</source>
        <translation>the system names no folder for the user&apos;s data</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>the folder %1 cannot be made</translation>
    </message>
    <message>
        <source>another client is running</source>
        <translation>another client is running</translation>
    </message>
    <message>
        <source>no lock file can be made in %1</source>
        <translation>no lock file can be made in %1</translation>
    </message>
    <message>
        <source>Unexported changes cannot be kept for a crash: %1</source>
        <translation>Unexported changes cannot be kept for a crash: %1</translation>
    </message>
</context>
<context>
    <name>RemovableDrives</name>
    <message>
        <source>. Eject %1 before you pull it out.</source>
        <translation>. Eject %1 before you pull it out.</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Saved to %1</translation>
    </message>
    <message>
        <source>The drive %1 is no longer there, so %2 was not saved.</source>
        <translation>The drive %1 is no longer there, so %2 was not saved.</translation>
    </message>
</context>
<context>
    <name>RestoreOffer</name>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinese</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Some unexported changes of the last session could not be read and are left out.</source>
        <translation>Some unexported changes of the last session could not be read and are left out.</translation>
    </message>
    <message>
        <source>Restore the unexported changes of %1 from the last session?</source>
        <translation>Restore the unexported changes of %1 from the last session?</translation>
    </message>
    <message>
        <source> and </source>
        <translation> and </translation>
    </message>
    <message>
        <source>Machine Parameters</source>
        <translation>Machine Parameters</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Not restored, the template has changed since: %1</source>
        <translation>Not restored, the template has changed since: %1</translation>
    </message>
</context>
<context>
    <name>SearchBar</name>
    <message>
        <source>Find a parameter</source>
        <translation>Find a parameter</translation>
    </message>
</context>
<context>
    <name>SystemBrowser</name>
    <message>
        <source>No web browser could be started to open %1</source>
        <translation>No web browser could be started to open %1</translation>
    </message>
</context>
<context>
    <name>ValueCheck</name>
    <message>
        <source>the command takes no value</source>
        <translation>the command takes no value</translation>
    </message>
    <message>
        <source>no value</source>
        <translation>no value</translation>
    </message>
    <message>
        <source>contains spaces</source>
        <translation>contains spaces</translation>
    </message>
    <message>
        <source>contains full-width characters</source>
        <translation>contains full-width characters</translation>
    </message>
    <message>
        <source>not a floating-point number</source>
        <translation>not a floating-point number</translation>
    </message>
    <message>
        <source>not an integer</source>
        <translation>not an integer</translation>
    </message>
    <message>
        <source>outside %1 to %2</source>
        <translation>outside %1 to %2</translation>
    </message>
</context>
<context>
    <name>WindowTitle</name>
    <message>
        <source>VorLa Client</source>
        <translation>VorLa Client</translation>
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
