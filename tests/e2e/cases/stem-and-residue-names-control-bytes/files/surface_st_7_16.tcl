color change rgb 0 1 0 0
color change rgb 1 1 0.142857 0
color change rgb 2 1 0.285714 0
color change rgb 3 1 0.428571 0
color change rgb 4 1 0.571429 0
color change rgb 5 1 0.714286 0
color change rgb 6 1 0.857143 0
color change rgb 7 1 1 0
color change rgb 8 0.857143 1 0
color change rgb 9 0.714286 1 0
color change rgb 10 0.571429 1 0
color change rgb 11 0.428571 1 0
color change rgb 12 0.285714 1 0
color change rgb 13 0.142857 1 0
color change rgb 14 0 1 0
color change rgb 15 0 1 0.142857
color change rgb 16 0 1 0.285714
color change rgb 17 0 1 0.428571
color change rgb 18 0 1 0.571429
color change rgb 19 0 1 0.714286
color change rgb 20 0 1 0.857143
color change rgb 21 0 1 1
color change rgb 22 0 0.857143 1
color change rgb 23 0 0.714286 1
color change rgb 24 0 0.571429 1
color change rgb 25 0 0.428571 1
color change rgb 26 0 0.285714 1
color change rgb 27 0 0.142857 1
color change rgb 28 0 0.142857 1
color change rgb 29 0 0.142857 1
color change rgb 30 0.97 0.93 0.7
color change rgb 31 0.6 0.6 0.6
color change rgb 32 0 0 0
color Display Background orange3
mol modstyle 0 0 Tube 0.3 40.0
mol modselect 0 0 chain t and resid 1
mol modcolor  0 0 ColorID 0
mol addrep 0
mol modstyle 1 0 VDW 0.3 40.0
mol modselect 1 0 chain t and name CA and resid 1
mol modcolor 1 0 ColorID 0
mol addrep 0
mol modstyle 2 0 Tube 0.3 40.0
mol modselect 2 0 chain t and resid 2
mol modcolor  2 0 ColorID 1
mol addrep 0
mol modstyle 3 0 VDW 0.3 40.0
mol modselect 3 0 chain t and name CA and resid 2
mol modcolor 3 0 ColorID 1
mol addrep 0
mol modstyle 4 0 Tube 0.3 40.0
mol modselect 4 0 chain t and resid 3
mol modcolor  4 0 ColorID 2
mol addrep 0
mol modstyle 5 0 VDW 0.3 40.0
mol modselect 5 0 chain t and name CA and resid 3
mol modcolor 5 0 ColorID 2
mol addrep 0
mol modstyle 6 0 Tube 0.3 40.0
mol modselect 6 0 chain t and resid 4
mol modcolor  6 0 ColorID 4
mol addrep 0
mol modstyle 7 0 VDW 0.3 40.0
mol modselect 7 0 chain t and name CA and resid 4
mol modcolor 7 0 ColorID 4
mol addrep 0
mol modstyle 8 0 Tube 0.3 40.0
mol modselect 8 0 chain t and resid 5
mol modcolor  8 0 ColorID 5
mol addrep 0
mol modstyle 9 0 VDW 0.3 40.0
mol modselect 9 0 chain t and name CA and resid 5
mol modcolor 9 0 ColorID 5
mol addrep 0
mol modstyle 10 0 Tube 0.3 40.0
mol modselect 10 0 chain t and resid 6
mol modcolor  10 0 ColorID 7
mol addrep 0
mol modstyle 11 0 VDW 0.3 40.0
mol modselect 11 0 chain t and name CA and resid 6
mol modcolor 11 0 ColorID 7
mol addrep 0
mol modstyle 12 0 Tube 0.3 40.0
mol modselect 12 0 chain t and resid 7
mol modcolor  12 0 ColorID 8
mol addrep 0
mol modstyle 13 0 VDW 0.3 40.0
mol modselect 13 0 chain t and name CA and resid 7
mol modcolor 13 0 ColorID 8
mol addrep 0
mol modstyle 14 0 Tube 0.3 40.0
mol modselect 14 0 chain t and resid 8
mol modcolor  14 0 ColorID 10
mol addrep 0
mol modstyle 15 0 VDW 0.3 40.0
mol modselect 15 0 chain t and name CA and resid 8
mol modcolor 15 0 ColorID 10
mol addrep 0
mol modstyle 16 0 Tube 0.3 40.0
mol modselect 16 0 chain t and resid 9
mol modcolor  16 0 ColorID 11
mol addrep 0
mol modstyle 17 0 VDW 0.3 40.0
mol modselect 17 0 chain t and name CA and resid 9
mol modcolor 17 0 ColorID 11
mol addrep 0
mol modstyle 18 0 Tube 0.3 40.0
mol modselect 18 0 chain t and resid 10
mol modcolor  18 0 ColorID 13
mol addrep 0
mol modstyle 19 0 VDW 0.3 40.0
mol modselect 19 0 chain t and name CA and resid 10
mol modcolor 19 0 ColorID 13
mol addrep 0
mol modstyle 20 0 Tube 0.3 40.0
mol modselect 20 0 chain t and resid 11
mol modcolor  20 0 ColorID 14
mol addrep 0
mol modstyle 21 0 VDW 0.3 40.0
mol modselect 21 0 chain t and name CA and resid 11
mol modcolor 21 0 ColorID 14
mol addrep 0
mol modstyle 22 0 Tube 0.3 40.0
mol modselect 22 0 chain t and resid 12
mol modcolor  22 0 ColorID 15
mol addrep 0
mol modstyle 23 0 VDW 0.3 40.0
mol modselect 23 0 chain t and name CA and resid 12
mol modcolor 23 0 ColorID 15
mol addrep 0
mol modstyle 24 0 Tube 0.3 40.0
mol modselect 24 0 chain t and resid 13
mol modcolor  24 0 ColorID 17
mol addrep 0
mol modstyle 25 0 VDW 0.3 40.0
mol modselect 25 0 chain t and name CA and resid 13
mol modcolor 25 0 ColorID 17
mol addrep 0
mol modstyle 26 0 Tube 0.3 40.0
mol modselect 26 0 chain t and resid 14
mol modcolor  26 0 ColorID 18
mol addrep 0
mol modstyle 27 0 VDW 0.3 40.0
mol modselect 27 0 chain t and name CA and resid 14
mol modcolor 27 0 ColorID 18
mol addrep 0
mol modstyle 28 0 Tube 0.3 40.0
mol modselect 28 0 chain t and resid 15
mol modcolor  28 0 ColorID 20
mol addrep 0
mol modstyle 29 0 VDW 0.3 40.0
mol modselect 29 0 chain t and name CA and resid 15
mol modcolor 29 0 ColorID 20
mol addrep 0
mol modstyle 30 0 Tube 0.3 40.0
mol modselect 30 0 chain t and resid 16
mol modcolor  30 0 ColorID 21
mol addrep 0
mol modstyle 31 0 VDW 0.3 40.0
mol modselect 31 0 chain t and name CA and resid 16
mol modcolor 31 0 ColorID 21
mol addrep 0
mol modstyle 32 0 Tube 0.3 40.0
mol modselect 32 0 chain t and resid 17
mol modcolor  32 0 ColorID 23
mol addrep 0
mol modstyle 33 0 VDW 0.3 40.0
mol modselect 33 0 chain t and name CA and resid 17
mol modcolor 33 0 ColorID 23
mol addrep 0
mol modstyle 34 0 Tube 0.3 40.0
mol modselect 34 0 chain t and resid 18
mol modcolor  34 0 ColorID 24
mol addrep 0
mol modstyle 35 0 VDW 0.3 40.0
mol modselect 35 0 chain t and name CA and resid 18
mol modcolor 35 0 ColorID 24
mol addrep 0
mol modstyle 36 0 Tube 0.3 40.0
mol modselect 36 0 chain t and resid 19
mol modcolor  36 0 ColorID 26
mol addrep 0
mol modstyle 37 0 VDW 0.3 40.0
mol modselect 37 0 chain t and name CA and resid 19
mol modcolor 37 0 ColorID 26
mol addrep 0
mol modstyle 38 0 Tube 0.3 40.0
mol modselect 38 0 chain t and resid 20
mol modcolor  38 0 ColorID 27
mol addrep 0
mol modstyle 39 0 VDW 0.3 40.0
mol modselect 39 0 chain t and name CA and resid 20
mol modcolor 39 0 ColorID 27
mol addrep 0
mol modstyle 40 0 Tube 0.3 40.0
mol modselect 40 0 chain t and resid 21
mol modcolor  40 0 ColorID 29
mol addrep 0
mol modstyle 41 0 VDW 0.3 40.0
mol modselect 41 0 chain t and name CA and resid 21
mol modcolor 41 0 ColorID 29

light 2 on
draw material AOChalky
draw color 30

draw triangle {6.1485 0 0} {4.9743 3.614 0} {4.9743 -3.614 0} 
draw triangle {4.9743 -3.614 0} {4.9743 3.614 0} {2.48715 1.807 -0} 
draw triangle {4.9743 3.614 0} {0.95 2.9238 -0} {2.48715 1.807 -0} 
draw triangle {1.9 5.8476 0} {0.95 2.9238 -0} {4.9743 3.614 0} 
draw triangle {1.9 5.8476 0} {-2.48715 1.807 -0} {-0.95 2.9238 -0} 
draw triangle {1.9 5.8476 0} {-0.95 2.9238 -0} {0.95 2.9238 -0} 
draw triangle {-4.9743 3.614 0} {-2.48715 1.807 -0} {-1.9 5.8476 0} 
draw triangle {-1.9 5.8476 0} {-2.48715 1.807 -0} {1.9 5.8476 0} 
draw triangle {-6.1485 0 0} {-2.48715 1.807 -0} {-4.9743 3.614 0} 
draw triangle {-6.1485 0 0} {-3.07425 1.9984e-15 -0} {-2.48715 1.807 -0} 
draw triangle {-4.9743 -3.614 0} {-2.48715 -1.807 -0} {-6.1485 0 0} 
draw triangle {-6.1485 0 0} {-2.48715 -1.807 -0} {-3.07425 1.9984e-15 -0} 
draw triangle {-1.9 -5.8476 0} {-0.95 -2.9238 -0} {-4.9743 -3.614 0} 
draw triangle {-4.9743 -3.614 0} {-0.95 -2.9238 -0} {-2.48715 -1.807 -0} 
draw triangle {-1.9 -5.8476 0} {2.48715 -1.807 0} {0.95 -2.9238 0} 
draw triangle {-1.9 -5.8476 0} {0.95 -2.9238 0} {-0.95 -2.9238 -0} 
draw triangle {4.9743 -3.614 0} {2.48715 -1.807 0} {1.9 -5.8476 0} 
draw triangle {1.9 -5.8476 0} {2.48715 -1.807 0} {-1.9 -5.8476 0} 
draw triangle {4.9743 -3.614 0} {2.48715 1.807 -0} {3.07425 -6.66134e-16 -0} 
draw triangle {4.9743 -3.614 0} {3.07425 -6.66134e-16 -0} {2.48715 -1.807 0} 
draw triangle {2.48715 1.807 -0} {-1.5045e-15 2.129e-15 -0} {3.07425 -6.66134e-16 -0} 
draw triangle {-2.48715 -1.807 -0} {-1.5045e-15 2.129e-15 -0} {-3.07425 1.9984e-15 -0} 
draw triangle {-2.48715 1.807 -0} {0.95 2.9238 -0} {-0.95 2.9238 -0} 
draw triangle {2.48715 1.807 -0} {-3.07425 1.9984e-15 -0} {-1.5045e-15 2.129e-15 -0} 
draw triangle {-3.07425 1.9984e-15 -0} {0.95 2.9238 -0} {-2.48715 1.807 -0} 
draw triangle {2.48715 1.807 -0} {0.95 2.9238 -0} {-3.07425 1.9984e-15 -0} 
draw triangle {0.95 -2.9238 0} {-1.5045e-15 2.129e-15 -0} {-0.95 -2.9238 -0} 
draw triangle {-0.95 -2.9238 -0} {-1.5045e-15 2.129e-15 -0} {-2.48715 -1.807 -0} 
draw triangle {2.48715 -1.807 0} {-1.5045e-15 2.129e-15 -0} {0.95 -2.9238 0} 
draw triangle {3.07425 -6.66134e-16 -0} {-1.5045e-15 2.129e-15 -0} {2.48715 -1.807 0} 
draw material Opaque
draw color 3
draw cylinder {6.1485 0 0} {4.9743 -3.614 0} radius 0.23 filled yes resolution 100
draw sphere {6.1485 0 0} radius 0.46 resolution 100
draw sphere {4.9743 -3.614 0} radius 0.46 resolution 100
draw color 14
draw triangle {2.48715 1.807 -0} {-1.5045e-15 2.129e-15 -0} {3.07425 -6.66134e-16 -0} 
