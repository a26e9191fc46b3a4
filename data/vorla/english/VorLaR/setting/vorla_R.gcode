;VorLa R machine parameter template: DLP resin machines
;The line above each parameter explains it; Mxxx Ixxx takes an integer (decimal or 0x hex), Mxxx Sxxx a floating-point number, Mxxx Txxx what its comment says
;Parameters starting with ~ are options (modules or sensors): tick them in the client to switch them on

;Layer thickness (mm, range 0.01 to 0.20)
M4001 S&0.05
;Exposure time of a normal layer (s, range 1.0 to 30.0)
M4002 S&8.0
;Number of bottom layers (layers, range 1 to 20)
M4003 I&6
;Exposure time of a bottom layer (s, range 10.0 to 120.0)
M4004 S&45.0
;Rest after the platform comes down, before exposure (s, range 0.0 to 10.0)
M4005 S&1.0
;Platform lift after each layer (mm, range 1.0 to 15.0)
M4010 S&5.0
;Lift speed (mm/min, range 30 to 600)
M4011 S&120.0
;Speed of the way back down (mm/min, range 30 to 600)
M4012 S&150.0
;Lift of the bottom layers (mm, range 1.0 to 15.0)
M4013 S&7.0
;Lift speed of the bottom layers (mm/min, range 30 to 300)
M4014 S&60.0
;Z travel, the greatest print height (mm, range 50 to 400)
M4103 S&150.0
;Z steps per mm (steps/mm, range 100 to 6400)
M4203 S&400.0
;Z motor direction (0 normal, 1 reversed)
M4213 I&0
;Microsteps of the Z driver (1, 2, 4, 8, 16 or 32)
M4220 I&16
;Current of the Z driver (mA, range 200 to 2000)
M4233 I&800
;Greatest Z speed (mm/s, range 1 to 20)
M4303 S&10.0
;Z acceleration (mm/s^2, range 10 to 500)
M4313 S&50.0
;Z homing direction (0 down to the vat, 1 up to the top)
M4403 I&0
;Z homing speed, fast approach (mm/min, range 60 to 1200)
M4411 S&300.0
;Z homing speed, slow second touch (mm/min, range 10 to 300)
M4412 S&60.0
;End-stop trigger level (0 low when pressed, 1 high when pressed)
M4420 I&1
;Light-source cooling fan speed (PWM, range 0 to 255)
M4601 I&255
;UV LED power (percent, range 10 to 100)
M4650 I&80
;UV LED warm-up time (s, range 0 to 60)
M4651 I&5
;Light-source over-temperature cut-off (deg C, range 40 to 80)
M4652 I&60
;Light-engine image width (pixels, range 640 to 3840)
M4660 I&1920
;Light-engine image height (pixels, range 480 to 2160)
M4661 I&1080
;Projected pixel size across (micrometres, range 20.00 to 200.00)
M4662 S&62.50
;Projected pixel size down (micrometres, range 20.00 to 200.00)
M4663 S&62.50
;Image mirroring (0 none, 1 left-right, 2 top-bottom, 3 both)
M4664 I&0
;Axis on the DRV-EXT header (T is a type number: 2 Z, the only axis of this board)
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
;Store the parameters above and restart the board (no value, must stay last)
M4999&
