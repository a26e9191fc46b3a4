;Vitesse de déplacement
M203 X&300
;Température en °C
~M104 S&200
