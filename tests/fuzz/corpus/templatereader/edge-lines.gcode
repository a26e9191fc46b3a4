;two
M1 S&a&b
;no split
M2 S7
m3
;cut

;run
M4 I&0x1F
M5 I&9
