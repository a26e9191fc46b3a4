;VorLa M machine parameter template: XYZ, HBOT, Ultimaker and CoreXY machines
;The line above each parameter explains it; Mxxx Ixxx takes an integer (decimal or 0x hex), Mxxx Sxxx a floating-point number, Mxxx Txxx what its comment says
;Parameters starting with ~ are options (modules or sensors): tick them in the client to switch them on

;Machine kind (T is a type number: 0 XYZ, 1 HBOT, 2 Ultimaker, 3 CoreXY)
M4100 T&0
;X travel (mm, range 50 to 1000)
M4101 S&220.0
;Y travel (mm, range 50 to 1000)
M4102 S&220.0
;Z travel (mm, range 50 to 1000)
M4103 S&250.0
;X steps per mm (steps/mm, range 5 to 2000)
M4201 S&80.0
;Y steps per mm (steps/mm, range 5 to 2000)
M4202 S&80.0
;Z steps per mm (steps/mm, range 5 to 6400)
M4203 S&400.0
;Extruder steps per mm (steps/mm, range 5 to 2000)
M4204 S&93.0
;X motor direction (0 normal, 1 reversed)
M4211 I&0
;Y motor direction (0 normal, 1 reversed)
M4212 I&0
;Z motor direction (0 normal, 1 reversed)
M4213 I&0
;Extruder motor direction (0 normal, 1 reversed)
M4214 I&0
;X driver current (mA, range 200 to 2000)
M4231 I&800
;Y driver current (mA, range 200 to 2000)
M4232 I&800
;Z driver current (mA, range 200 to 2000)
M4233 I&800
;Extruder driver current (mA, range 200 to 2000)
M4234 I&700
;Greatest X speed (mm/s, range 10 to 1000)
M4301 S&300.0
;Greatest Y speed (mm/s, range 10 to 1000)
M4302 S&300.0
;Greatest Z speed (mm/s, range 1 to 100)
M4303 S&10.0
;Greatest extruder speed (mm/s, range 5 to 200)
M4304 S&60.0
;Printing acceleration (mm/s^2, range 100 to 10000)
M4310 S&1000.0
;Travel acceleration (mm/s^2, range 100 to 10000)
M4311 S&1500.0
;Jerk in the XY plane (mm/s, range 1 to 30)
M4320 S&10.0
;Extruder jerk (mm/s, range 1 to 30)
M4321 S&5.0
;X homing direction (0 to the min end, 1 to the max end)
M4401 I&0
;Y homing direction (0 to the min end, 1 to the max end)
M4402 I&0
;Z homing direction (0 to the min end, 1 to the max end)
M4403 I&0
;X and Y homing speed (mm/min, range 600 to 6000)
M4410 S&3000.0
;Z homing speed (mm/min, range 60 to 1200)
M4411 S&600.0
;End-stop trigger level (0 low when pressed, 1 high when pressed)
M4420 I&1
;Hotend sensor (T is a type number: 1 100k NTC B3950, 2 100k NTC B4267, 3 PT100 amplifier, 4 K thermocouple amplifier)
M4501 T&1
;Bed sensor (T is a type number: 1 100k NTC B3950, 2 100k NTC B4267)
M4502 T&1
;Highest hotend temperature (deg C, range 200 to 300)
M4510 I&275
;Highest bed temperature (deg C, range 60 to 150)
M4511 I&120
;Lowest temperature that allows extrusion (deg C, range 150 to 200)
M4512 I&170
;Hotend PID proportional term P (range 1.00 to 100.00)
M4520 S&22.20
;Hotend PID integral term I (range 0.10 to 10.00)
M4521 S&1.08
;Hotend PID derivative term D (range 10.00 to 500.00)
M4522 S&114.00
;Greatest part-cooling fan speed (PWM, range 0 to 255)
M4601 I&255
;Levelling probe (T is a type number: 1 proximity switch, 2 servo pin probe, 3 nozzle pressure sensor)
~M4701 T&1
;Probe X offset from the nozzle (mm, range -100.0 to 100.0)
~M4702 S&-30.0
;Probe Y offset from the nozzle (mm, range -100.0 to 100.0)
~M4703 S&-10.0
;Probe Z offset from the nozzle (mm, range -5.00 to 5.00)
~M4704 S&-1.50
;Levelling points per side (points, range 2 to 7)
~M4705 I&3
;Filament runout sensor level (0 low when out, 1 high when out)
~M4751 I&0
;Power-loss signal of the recovery module (0 low on power loss, 1 high)
~M4811 I&0
;Nozzle lift after a power loss (mm, range 0.0 to 10.0)
~M4812 S&5.0
;Resume after power returns (0 ask on the screen, 1 resume at once)
~M4813 I&0
;Number of extruders (range 1 to 2)
~M4821 I&2
;Second extruder steps per mm (steps/mm, range 5 to 2000)
~M4822 S&93.0
;Second nozzle X offset (mm, range -50.0 to 50.0)
~M4823 S&18.0
;Second nozzle Y offset (mm, range -50.0 to 50.0)
~M4824 S&0.0
;3 in 1 out mode (T is a type number: 0 change, one filament at a time; 1 mix)
~M4831 T&0
;Retraction when the filament changes (mm, range 0.0 to 150.0)
~M4832 S&75.0
;Bed output (T is a type number: 1 external power MOSFET module, 2 solid-state relay, AC bed)
~M4841 T&1
;Bed heat-up watch: alarm when it has not warmed by then (s, range 60 to 900)
~M4842 I&300
;Axis on the DRV-EXT header (T is a type number: 0 X, 1 Y, 2 Z, 3 extruder)
~M4851 T&2
;Step pulse width for external drivers (microseconds, range 2 to 20)
~M4852 I&5
;Enable level of external drivers (0 low enables, 1 high enables)
~M4853 I&0
;WIFI mode (T is a type number: 0 join your network, 1 the board opens its own)
~M4871 T&1
;WIFI network name (T is the name as text, up to 31 letters or digits)
~M4872 T&VorLa
;WIFI password (T is the password as text, 8 to 63 characters)
~M4873 T&vorla1234
;SD card reader (T is a type number: 0 slot on the board, 1 external SD module)
~M4881 T&1
;External slot speed (0 full, 1 half, for a cable longer than 20 cm)
~M4882 I&0
;Open the file list when a USB stick is plugged in (0 no, 1 yes)
~M4885 I&1
;Store the parameters above and restart the board (no value, must stay last)
M4999&
