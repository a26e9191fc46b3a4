;VorLa M pro(446) machine parameter template: Delta and Kossel machines
;The line above each parameter explains it; Mxxx Ixxx takes an integer (decimal or 0x hex), Mxxx Sxxx a floating-point number, Mxxx Txxx what its comment says
;Parameters starting with ~ are options (modules or sensors): tick them in the client to switch them on

;Machine kind (T is a type number: 4 Delta, 5 Kossel)
M4100 T&5
;Diagonal rod length, joint centre to joint centre (mm, range 150 to 500)
M4120 S&217.00
;Delta radius: carriage to nozzle, nozzle at the centre (mm, range 60 to 300)
M4121 S&105.00
;Nozzle height above the bed after homing (mm, range 100 to 1000)
M4122 S&300.00
;Printable radius (mm, range 50 to 250)
M4123 S&85.00
;Motion segments per second (segments/s, range 50 to 400)
M4124 I&160
;Angle correction of tower A (X) (degrees, range -5.00 to 5.00)
M4125 S&0.00
;Angle correction of tower B (Y) (degrees, range -5.00 to 5.00)
M4126 S&0.00
;Angle correction of tower C (Z) (degrees, range -5.00 to 5.00)
M4127 S&0.00
;End-stop adjustment of tower A (mm, range -5.00 to 0.00)
M4130 S&0.00
;End-stop adjustment of tower B (mm, range -5.00 to 0.00)
M4131 S&0.00
;End-stop adjustment of tower C (mm, range -5.00 to 0.00)
M4132 S&0.00
;Tower A (X) steps per mm (steps/mm, range 5 to 2000)
M4201 S&80.0
;Tower B (Y) steps per mm (steps/mm, range 5 to 2000)
M4202 S&80.0
;Tower C (Z) steps per mm (steps/mm, range 5 to 2000)
M4203 S&80.0
;Extruder steps per mm (steps/mm, range 5 to 2000)
M4204 S&93.0
;Tower A (X) motor direction (0 normal, 1 reversed)
M4211 I&0
;Tower B (Y) motor direction (0 normal, 1 reversed)
M4212 I&0
;Tower C (Z) motor direction (0 normal, 1 reversed)
M4213 I&0
;Extruder motor direction (0 normal, 1 reversed)
M4214 I&0
;Driver current of the three towers (mA, range 200 to 2000)
M4230 I&900
;Extruder driver current (mA, range 200 to 2000)
M4234 I&700
;Greatest speed of the three towers (mm/s, range 50 to 1000)
M4300 S&300.0
;Greatest extruder speed (mm/s, range 5 to 200)
M4304 S&60.0
;Printing acceleration (mm/s^2, range 100 to 10000)
M4310 S&3000.0
;Travel acceleration (mm/s^2, range 100 to 10000)
M4311 S&3000.0
;Jerk of all axes (mm/s, range 1 to 30)
M4320 S&20.0
;Homing speed of the towers, always upwards (mm/min, range 600 to 6000)
M4410 S&3000.0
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
~M4701 T&3
;Probe X offset from the nozzle (mm, range -100.0 to 100.0)
~M4702 S&0.0
;Probe Y offset from the nozzle (mm, range -100.0 to 100.0)
~M4703 S&0.0
;Probe Z offset from the nozzle (mm, range -5.00 to 5.00)
~M4704 S&-0.10
;Levelling points per side (points, range 2 to 7)
~M4705 I&4
;Filament runout sensor level (0 low when out, 1 high when out)
~M4751 I&0
;Power-loss signal of the recovery module (0 low on power loss, 1 high)
~M4811 I&0
;Nozzle lift after a power loss (mm, range 0.0 to 10.0)
~M4812 S&5.0
;Resume after power returns (0 ask on the screen, 1 resume at once)
~M4813 I&0
;Power-loss signal of the mini module (0 low on power loss, 1 high)
~M4815 I&0
;Time the mini module keeps the board powered (ms, range 10 to 200)
~M4816 I&40
;Number of extruders (range 1 to 2)
~M4821 I&2
;Second extruder steps per mm (steps/mm, range 5 to 2000)
~M4822 S&93.0
;Second nozzle X offset (mm, range -50.0 to 50.0)
~M4823 S&18.0
;Second nozzle Y offset (mm, range -50.0 to 50.0)
~M4824 S&0.0
;Bed output (T is a type number: 1 external power MOSFET module, 2 solid-state relay, AC bed)
~M4841 T&1
;Bed heat-up watch: alarm when it has not warmed by then (s, range 60 to 900)
~M4842 I&300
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
