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
mol modselect 0 0 chain 1 and resid 1
mol modcolor  0 0 ColorID 0
mol addrep 0
mol modstyle 1 0 VDW 0.3 40.0
mol modselect 1 0 chain 1 and name CA and resid 1
mol modcolor 1 0 ColorID 0
mol addrep 0
mol modstyle 2 0 Tube 0.3 40.0
mol modselect 2 0 chain 1 and resid 2
mol modcolor  2 0 ColorID 1
mol addrep 0
mol modstyle 3 0 VDW 0.3 40.0
mol modselect 3 0 chain 1 and name CA and resid 2
mol modcolor 3 0 ColorID 1
mol addrep 0
mol modstyle 4 0 Tube 0.3 40.0
mol modselect 4 0 chain 1 and resid 3
mol modcolor  4 0 ColorID 2
mol addrep 0
mol modstyle 5 0 VDW 0.3 40.0
mol modselect 5 0 chain 1 and name CA and resid 3
mol modcolor 5 0 ColorID 2
mol addrep 0
mol modstyle 6 0 Tube 0.3 40.0
mol modselect 6 0 chain 1 and resid 4
mol modcolor  6 0 ColorID 4
mol addrep 0
mol modstyle 7 0 VDW 0.3 40.0
mol modselect 7 0 chain 1 and name CA and resid 4
mol modcolor 7 0 ColorID 4
mol addrep 0
mol modstyle 8 0 Tube 0.3 40.0
mol modselect 8 0 chain 1 and resid 5
mol modcolor  8 0 ColorID 5
mol addrep 0
mol modstyle 9 0 VDW 0.3 40.0
mol modselect 9 0 chain 1 and name CA and resid 5
mol modcolor 9 0 ColorID 5
mol addrep 0
mol modstyle 10 0 Tube 0.3 40.0
mol modselect 10 0 chain 1 and resid 6
mol modcolor  10 0 ColorID 7
mol addrep 0
mol modstyle 11 0 VDW 0.3 40.0
mol modselect 11 0 chain 1 and name CA and resid 6
mol modcolor 11 0 ColorID 7
mol addrep 0
mol modstyle 12 0 Tube 0.3 40.0
mol modselect 12 0 chain 1 and resid 7
mol modcolor  12 0 ColorID 8
mol addrep 0
mol modstyle 13 0 VDW 0.3 40.0
mol modselect 13 0 chain 1 and name CA and resid 7
mol modcolor 13 0 ColorID 8
mol addrep 0
mol modstyle 14 0 Tube 0.3 40.0
mol modselect 14 0 chain 1 and resid 8
mol modcolor  14 0 ColorID 10
mol addrep 0
mol modstyle 15 0 VDW 0.3 40.0
mol modselect 15 0 chain 1 and name CA and resid 8
mol modcolor 15 0 ColorID 10
mol addrep 0
mol modstyle 16 0 Tube 0.3 40.0
mol modselect 16 0 chain 1 and resid 9
mol modcolor  16 0 ColorID 11
mol addrep 0
mol modstyle 17 0 VDW 0.3 40.0
mol modselect 17 0 chain 1 and name CA and resid 9
mol modcolor 17 0 ColorID 11
mol addrep 0
mol modstyle 18 0 Tube 0.3 40.0
mol modselect 18 0 chain 1 and resid 10
mol modcolor  18 0 ColorID 13
mol addrep 0
mol modstyle 19 0 VDW 0.3 40.0
mol modselect 19 0 chain 1 and name CA and resid 10
mol modcolor 19 0 ColorID 13
mol addrep 0
mol modstyle 20 0 Tube 0.3 40.0
mol modselect 20 0 chain 1 and resid 11
mol modcolor  20 0 ColorID 14
mol addrep 0
mol modstyle 21 0 VDW 0.3 40.0
mol modselect 21 0 chain 1 and name CA and resid 11
mol modcolor 21 0 ColorID 14
mol addrep 0
mol modstyle 22 0 Tube 0.3 40.0
mol modselect 22 0 chain 1 and resid 12
mol modcolor  22 0 ColorID 15
mol addrep 0
mol modstyle 23 0 VDW 0.3 40.0
mol modselect 23 0 chain 1 and name CA and resid 12
mol modcolor 23 0 ColorID 15
mol addrep 0
mol modstyle 24 0 Tube 0.3 40.0
mol modselect 24 0 chain 1 and resid 13
mol modcolor  24 0 ColorID 17
mol addrep 0
mol modstyle 25 0 VDW 0.3 40.0
mol modselect 25 0 chain 1 and name CA and resid 13
mol modcolor 25 0 ColorID 17
mol addrep 0
mol modstyle 26 0 Tube 0.3 40.0
mol modselect 26 0 chain 1 and resid 14
mol modcolor  26 0 ColorID 18
mol addrep 0
mol modstyle 27 0 VDW 0.3 40.0
mol modselect 27 0 chain 1 and name CA and resid 14
mol modcolor 27 0 ColorID 18
mol addrep 0
mol modstyle 28 0 Tube 0.3 40.0
mol modselect 28 0 chain 1 and resid 15
mol modcolor  28 0 ColorID 20
mol addrep 0
mol modstyle 29 0 VDW 0.3 40.0
mol modselect 29 0 chain 1 and name CA and resid 15
mol modcolor 29 0 ColorID 20
mol addrep 0
mol modstyle 30 0 Tube 0.3 40.0
mol modselect 30 0 chain 1 and resid 16
mol modcolor  30 0 ColorID 21
mol addrep 0
mol modstyle 31 0 VDW 0.3 40.0
mol modselect 31 0 chain 1 and name CA and resid 16
mol modcolor 31 0 ColorID 21
mol addrep 0
mol modstyle 32 0 Tube 0.3 40.0
mol modselect 32 0 chain 1 and resid 17
mol modcolor  32 0 ColorID 23
mol addrep 0
mol modstyle 33 0 VDW 0.3 40.0
mol modselect 33 0 chain 1 and name CA and resid 17
mol modcolor 33 0 ColorID 23
mol addrep 0
mol modstyle 34 0 Tube 0.3 40.0
mol modselect 34 0 chain 1 and resid 18
mol modcolor  34 0 ColorID 24
mol addrep 0
mol modstyle 35 0 VDW 0.3 40.0
mol modselect 35 0 chain 1 and name CA and resid 18
mol modcolor 35 0 ColorID 24
mol addrep 0
mol modstyle 36 0 Tube 0.3 40.0
mol modselect 36 0 chain 1 and resid 19
mol modcolor  36 0 ColorID 26
mol addrep 0
mol modstyle 37 0 VDW 0.3 40.0
mol modselect 37 0 chain 1 and name CA and resid 19
mol modcolor 37 0 ColorID 26
mol addrep 0
mol modstyle 38 0 Tube 0.3 40.0
mol modselect 38 0 chain 1 and resid 20
mol modcolor  38 0 ColorID 27
mol addrep 0
mol modstyle 39 0 VDW 0.3 40.0
mol modselect 39 0 chain 1 and name CA and resid 20
mol modcolor 39 0 ColorID 27
mol addrep 0
mol modstyle 40 0 Tube 0.3 40.0
mol modselect 40 0 chain 1 and resid 21
mol modcolor  40 0 ColorID 29
mol addrep 0
mol modstyle 41 0 VDW 0.3 40.0
mol modselect 41 0 chain 1 and name CA and resid 21
mol modcolor 41 0 ColorID 29

light 2 on
draw material AOChalky
draw color 30

draw triangle {5.51046 1.53062 -0.877778} {4.06888 3.17609 -0.277778} {3.176 0.807289 -0.0834918} 
draw triangle {4.06888 3.17609 -0.277778} {2.24517 1.48194 -0.047364} {3.176 0.807289 -0.0834918} 
draw triangle {1.44698 4.45333 0} {2.24517 1.48194 -0.047364} {4.06888 3.17609 -0.277778} 
draw triangle {1.44698 4.45333 0} {0.955636 2.15508 -0.00249997} {2.24517 1.48194 -0.047364} 
draw triangle {-1.44698 4.45333 0} {-0.48507 2.15806 0.0202904} {1.44698 4.45333 0} 
draw triangle {1.44698 4.45333 0} {-0.48507 2.15806 0.0202904} {0.955636 2.15508 -0.00249997} 
draw triangle {-3.78824 2.75231 0} {-1.65529 1.30877 0.0321637} {-1.44698 4.45333 0} 
draw triangle {-1.44698 4.45333 0} {-1.65529 1.30877 0.0321637} {-0.48507 2.15806 0.0202904} 
draw triangle {-4.68252 0 0} {-2.10427 -0.0670192 0.0520109} {-3.78824 2.75231 0} 
draw triangle {-3.78824 2.75231 0} {-2.10427 -0.0670192 0.0520109} {-1.65529 1.30877 0.0321637} 
draw triangle {-3.78824 -2.75231 0} {-2.10427 -0.0670192 0.0520109} {-4.68252 0 0} 
draw triangle {-3.78824 -2.75231 0} {-1.66019 -1.44905 0.0857005} {-2.10427 -0.0670192 0.0520109} 
draw triangle {-1.44698 -4.45333 0} {-1.66019 -1.44905 0.0857005} {-3.78824 -2.75231 0} 
draw triangle {-1.44698 -4.45333 0} {-0.494751 -2.28286 0.166861} {-1.66019 -1.44905 0.0857005} 
draw triangle {1.31651 -4.85489 0.422222} {0.886656 -2.43258 0.334363} {-1.44698 -4.45333 0} 
draw triangle {-1.44698 -4.45333 0} {0.886656 -2.43258 0.334363} {-0.494751 -2.28286 0.166861} 
draw triangle {3.52731 -4.35853 1.68889} {2.20255 -2.58457 0.581439} {1.31651 -4.85489 0.422222} 
draw triangle {1.31651 -4.85489 0.422222} {2.20255 -2.58457 0.581439} {0.886656 -2.43258 0.334363} 
draw triangle {4.51888 -1.41396 0.405556} {2.20255 -2.58457 0.581439} {3.52731 -4.35853 1.68889} 
draw triangle {4.51888 -1.41396 0.405556} {2.46614 -0.755461 0.230694} {2.20255 -2.58457 0.581439} 
draw triangle {5.51046 1.53062 -0.877778} {3.176 0.807289 -0.0834918} {4.51888 -1.41396 0.405556} 
draw triangle {4.51888 -1.41396 0.405556} {3.176 0.807289 -0.0834918} {2.46614 -0.755461 0.230694} 
draw triangle {3.176 0.807289 -0.0834918} {2.24517 1.48194 -0.047364} {2.46614 -0.755461 0.230694} 
draw triangle {0.955636 2.15508 -0.00249997} {0.485147 -0.130355 0.118753} {2.24517 1.48194 -0.047364} 
draw triangle {-0.48507 2.15806 0.0202904} {0.485147 -0.130355 0.118753} {0.955636 2.15508 -0.00249997} 
draw triangle {-1.65529 1.30877 0.0321637} {0.485147 -0.130355 0.118753} {-0.48507 2.15806 0.0202904} 
draw triangle {-2.10427 -0.0670192 0.0520109} {0.485147 -0.130355 0.118753} {-1.65529 1.30877 0.0321637} 
draw triangle {-1.66019 -1.44905 0.0857005} {0.485147 -0.130355 0.118753} {-2.10427 -0.0670192 0.0520109} 
draw triangle {-0.494751 -2.28286 0.166861} {0.485147 -0.130355 0.118753} {-1.66019 -1.44905 0.0857005} 
draw triangle {0.886656 -2.43258 0.334363} {0.485147 -0.130355 0.118753} {-0.494751 -2.28286 0.166861} 
draw triangle {2.46614 -0.755461 0.230694} {0.485147 -0.130355 0.118753} {0.886656 -2.43258 0.334363} 
draw triangle {2.46614 -0.755461 0.230694} {0.886656 -2.43258 0.334363} {2.20255 -2.58457 0.581439} 
draw triangle {2.46614 -0.755461 0.230694} {2.24517 1.48194 -0.047364} {0.485147 -0.130355 0.118753} 
draw material Opaque
draw color 3
draw cylinder {5.51046 1.53062 -0.877778} {3.52731 -4.35853 1.68889} radius 0.23 filled yes resolution 100
draw sphere {5.51046 1.53062 -0.877778} radius 0.46 resolution 100
draw sphere {3.52731 -4.35853 1.68889} radius 0.46 resolution 100
draw color 14
draw triangle {2.46614 -0.755461 0.230694} {2.24517 1.48194 -0.047364} {0.485147 -0.130355 0.118753} 
