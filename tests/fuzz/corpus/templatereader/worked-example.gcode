;A
;B
M100 I&5

;optional
~M200 S&1.5
;last
M300 P&
