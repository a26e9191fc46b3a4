;bom
M1 I&1