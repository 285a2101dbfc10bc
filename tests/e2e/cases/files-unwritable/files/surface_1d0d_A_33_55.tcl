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
mol modselect 0 0 chain A and resid 1
mol modcolor  0 0 ColorID 0
mol addrep 0
mol modstyle 1 0 VDW 0.3 40.0
mol modselect 1 0 chain A and name CA and resid 1
mol modcolor 1 0 ColorID 0
mol addrep 0
mol modstyle 2 0 Tube 0.3 40.0
mol modselect 2 0 chain A and resid 2
mol modcolor  2 0 ColorID 0
mol addrep 0
mol modstyle 3 0 VDW 0.3 40.0
mol modselect 3 0 chain A and name CA and resid 2
mol modcolor 3 0 ColorID 0
mol addrep 0
mol modstyle 4 0 Tube 0.3 40.0
mol modselect 4 0 chain A and resid 3
mol modcolor  4 0 ColorID 0
mol addrep 0
mol modstyle 5 0 VDW 0.3 40.0
mol modselect 5 0 chain A and name CA and resid 3
mol modcolor 5 0 ColorID 0
mol addrep 0
mol modstyle 6 0 Tube 0.3 40.0
mol modselect 6 0 chain A and resid 4
mol modcolor  6 0 ColorID 1
mol addrep 0
mol modstyle 7 0 VDW 0.3 40.0
mol modselect 7 0 chain A and name CA and resid 4
mol modcolor 7 0 ColorID 1
mol addrep 0
mol modstyle 8 0 Tube 0.3 40.0
mol modselect 8 0 chain A and resid 5
mol modcolor  8 0 ColorID 1
mol addrep 0
mol modstyle 9 0 VDW 0.3 40.0
mol modselect 9 0 chain A and name CA and resid 5
mol modcolor 9 0 ColorID 1
mol addrep 0
mol modstyle 10 0 Tube 0.3 40.0
mol modselect 10 0 chain A and resid 6
mol modcolor  10 0 ColorID 2
mol addrep 0
mol modstyle 11 0 VDW 0.3 40.0
mol modselect 11 0 chain A and name CA and resid 6
mol modcolor 11 0 ColorID 2
mol addrep 0
mol modstyle 12 0 Tube 0.3 40.0
mol modselect 12 0 chain A and resid 7
mol modcolor  12 0 ColorID 2
mol addrep 0
mol modstyle 13 0 VDW 0.3 40.0
mol modselect 13 0 chain A and name CA and resid 7
mol modcolor 13 0 ColorID 2
mol addrep 0
mol modstyle 14 0 Tube 0.3 40.0
mol modselect 14 0 chain A and resid 8
mol modcolor  14 0 ColorID 3
mol addrep 0
mol modstyle 15 0 VDW 0.3 40.0
mol modselect 15 0 chain A and name CA and resid 8
mol modcolor 15 0 ColorID 3
mol addrep 0
mol modstyle 16 0 Tube 0.3 40.0
mol modselect 16 0 chain A and resid 9
mol modcolor  16 0 ColorID 3
mol addrep 0
mol modstyle 17 0 VDW 0.3 40.0
mol modselect 17 0 chain A and name CA and resid 9
mol modcolor 17 0 ColorID 3
mol addrep 0
mol modstyle 18 0 Tube 0.3 40.0
mol modselect 18 0 chain A and resid 10
mol modcolor  18 0 ColorID 4
mol addrep 0
mol modstyle 19 0 VDW 0.3 40.0
mol modselect 19 0 chain A and name CA and resid 10
mol modcolor 19 0 ColorID 4
mol addrep 0
mol modstyle 20 0 Tube 0.3 40.0
mol modselect 20 0 chain A and resid 11
mol modcolor  20 0 ColorID 4
mol addrep 0
mol modstyle 21 0 VDW 0.3 40.0
mol modselect 21 0 chain A and name CA and resid 11
mol modcolor 21 0 ColorID 4
mol addrep 0
mol modstyle 22 0 Tube 0.3 40.0
mol modselect 22 0 chain A and resid 12
mol modcolor  22 0 ColorID 5
mol addrep 0
mol modstyle 23 0 VDW 0.3 40.0
mol modselect 23 0 chain A and name CA and resid 12
mol modcolor 23 0 ColorID 5
mol addrep 0
mol modstyle 24 0 Tube 0.3 40.0
mol modselect 24 0 chain A and resid 13
mol modcolor  24 0 ColorID 5
mol addrep 0
mol modstyle 25 0 VDW 0.3 40.0
mol modselect 25 0 chain A and name CA and resid 13
mol modcolor 25 0 ColorID 5
mol addrep 0
mol modstyle 26 0 Tube 0.3 40.0
mol modselect 26 0 chain A and resid 14
mol modcolor  26 0 ColorID 6
mol addrep 0
mol modstyle 27 0 VDW 0.3 40.0
mol modselect 27 0 chain A and name CA and resid 14
mol modcolor 27 0 ColorID 6
mol addrep 0
mol modstyle 28 0 Tube 0.3 40.0
mol modselect 28 0 chain A and resid 15
mol modcolor  28 0 ColorID 6
mol addrep 0
mol modstyle 29 0 VDW 0.3 40.0
mol modselect 29 0 chain A and name CA and resid 15
mol modcolor 29 0 ColorID 6
mol addrep 0
mol modstyle 30 0 Tube 0.3 40.0
mol modselect 30 0 chain A and resid 16
mol modcolor  30 0 ColorID 7
mol addrep 0
mol modstyle 31 0 VDW 0.3 40.0
mol modselect 31 0 chain A and name CA and resid 16
mol modcolor 31 0 ColorID 7
mol addrep 0
mol modstyle 32 0 Tube 0.3 40.0
mol modselect 32 0 chain A and resid 17
mol modcolor  32 0 ColorID 7
mol addrep 0
mol modstyle 33 0 VDW 0.3 40.0
mol modselect 33 0 chain A and name CA and resid 17
mol modcolor 33 0 ColorID 7
mol addrep 0
mol modstyle 34 0 Tube 0.3 40.0
mol modselect 34 0 chain A and resid 18
mol modcolor  34 0 ColorID 8
mol addrep 0
mol modstyle 35 0 VDW 0.3 40.0
mol modselect 35 0 chain A and name CA and resid 18
mol modcolor 35 0 ColorID 8
mol addrep 0
mol modstyle 36 0 Tube 0.3 40.0
mol modselect 36 0 chain A and resid 19
mol modcolor  36 0 ColorID 8
mol addrep 0
mol modstyle 37 0 VDW 0.3 40.0
mol modselect 37 0 chain A and name CA and resid 19
mol modcolor 37 0 ColorID 8
mol addrep 0
mol modstyle 38 0 Tube 0.3 40.0
mol modselect 38 0 chain A and resid 20
mol modcolor  38 0 ColorID 9
mol addrep 0
mol modstyle 39 0 VDW 0.3 40.0
mol modselect 39 0 chain A and name CA and resid 20
mol modcolor 39 0 ColorID 9
mol addrep 0
mol modstyle 40 0 Tube 0.3 40.0
mol modselect 40 0 chain A and resid 21
mol modcolor  40 0 ColorID 9
mol addrep 0
mol modstyle 41 0 VDW 0.3 40.0
mol modselect 41 0 chain A and name CA and resid 21
mol modcolor 41 0 ColorID 9
mol addrep 0
mol modstyle 42 0 Tube 0.3 40.0
mol modselect 42 0 chain A and resid 22
mol modcolor  42 0 ColorID 10
mol addrep 0
mol modstyle 43 0 VDW 0.3 40.0
mol modselect 43 0 chain A and name CA and resid 22
mol modcolor 43 0 ColorID 10
mol addrep 0
mol modstyle 44 0 Tube 0.3 40.0
mol modselect 44 0 chain A and resid 23
mol modcolor  44 0 ColorID 10
mol addrep 0
mol modstyle 45 0 VDW 0.3 40.0
mol modselect 45 0 chain A and name CA and resid 23
mol modcolor 45 0 ColorID 10
mol addrep 0
mol modstyle 46 0 Tube 0.3 40.0
mol modselect 46 0 chain A and resid 24
mol modcolor  46 0 ColorID 11
mol addrep 0
mol modstyle 47 0 VDW 0.3 40.0
mol modselect 47 0 chain A and name CA and resid 24
mol modcolor 47 0 ColorID 11
mol addrep 0
mol modstyle 48 0 Tube 0.3 40.0
mol modselect 48 0 chain A and resid 25
mol modcolor  48 0 ColorID 11
mol addrep 0
mol modstyle 49 0 VDW 0.3 40.0
mol modselect 49 0 chain A and name CA and resid 25
mol modcolor 49 0 ColorID 11
mol addrep 0
mol modstyle 50 0 Tube 0.3 40.0
mol modselect 50 0 chain A and resid 26
mol modcolor  50 0 ColorID 12
mol addrep 0
mol modstyle 51 0 VDW 0.3 40.0
mol modselect 51 0 chain A and name CA and resid 26
mol modcolor 51 0 ColorID 12
mol addrep 0
mol modstyle 52 0 Tube 0.3 40.0
mol modselect 52 0 chain A and resid 27
mol modcolor  52 0 ColorID 12
mol addrep 0
mol modstyle 53 0 VDW 0.3 40.0
mol modselect 53 0 chain A and name CA and resid 27
mol modcolor 53 0 ColorID 12
mol addrep 0
mol modstyle 54 0 Tube 0.3 40.0
mol modselect 54 0 chain A and resid 28
mol modcolor  54 0 ColorID 13
mol addrep 0
mol modstyle 55 0 VDW 0.3 40.0
mol modselect 55 0 chain A and name CA and resid 28
mol modcolor 55 0 ColorID 13
mol addrep 0
mol modstyle 56 0 Tube 0.3 40.0
mol modselect 56 0 chain A and resid 29
mol modcolor  56 0 ColorID 13
mol addrep 0
mol modstyle 57 0 VDW 0.3 40.0
mol modselect 57 0 chain A and name CA and resid 29
mol modcolor 57 0 ColorID 13
mol addrep 0
mol modstyle 58 0 Tube 0.3 40.0
mol modselect 58 0 chain A and resid 30
mol modcolor  58 0 ColorID 14
mol addrep 0
mol modstyle 59 0 VDW 0.3 40.0
mol modselect 59 0 chain A and name CA and resid 30
mol modcolor 59 0 ColorID 14
mol addrep 0
mol modstyle 60 0 Tube 0.3 40.0
mol modselect 60 0 chain A and resid 31
mol modcolor  60 0 ColorID 14
mol addrep 0
mol modstyle 61 0 VDW 0.3 40.0
mol modselect 61 0 chain A and name CA and resid 31
mol modcolor 61 0 ColorID 14
mol addrep 0
mol modstyle 62 0 Tube 0.3 40.0
mol modselect 62 0 chain A and resid 32
mol modcolor  62 0 ColorID 15
mol addrep 0
mol modstyle 63 0 VDW 0.3 40.0
mol modselect 63 0 chain A and name CA and resid 32
mol modcolor 63 0 ColorID 15
mol addrep 0
mol modstyle 64 0 Tube 0.3 40.0
mol modselect 64 0 chain A and resid 33
mol modcolor  64 0 ColorID 15
mol addrep 0
mol modstyle 65 0 VDW 0.3 40.0
mol modselect 65 0 chain A and name CA and resid 33
mol modcolor 65 0 ColorID 15
mol addrep 0
mol modstyle 66 0 Tube 0.3 40.0
mol modselect 66 0 chain A and resid 34
mol modcolor  66 0 ColorID 16
mol addrep 0
mol modstyle 67 0 VDW 0.3 40.0
mol modselect 67 0 chain A and name CA and resid 34
mol modcolor 67 0 ColorID 16
mol addrep 0
mol modstyle 68 0 Tube 0.3 40.0
mol modselect 68 0 chain A and resid 35
mol modcolor  68 0 ColorID 16
mol addrep 0
mol modstyle 69 0 VDW 0.3 40.0
mol modselect 69 0 chain A and name CA and resid 35
mol modcolor 69 0 ColorID 16
mol addrep 0
mol modstyle 70 0 Tube 0.3 40.0
mol modselect 70 0 chain A and resid 36
mol modcolor  70 0 ColorID 17
mol addrep 0
mol modstyle 71 0 VDW 0.3 40.0
mol modselect 71 0 chain A and name CA and resid 36
mol modcolor 71 0 ColorID 17
mol addrep 0
mol modstyle 72 0 Tube 0.3 40.0
mol modselect 72 0 chain A and resid 37
mol modcolor  72 0 ColorID 17
mol addrep 0
mol modstyle 73 0 VDW 0.3 40.0
mol modselect 73 0 chain A and name CA and resid 37
mol modcolor 73 0 ColorID 17
mol addrep 0
mol modstyle 74 0 Tube 0.3 40.0
mol modselect 74 0 chain A and resid 38
mol modcolor  74 0 ColorID 18
mol addrep 0
mol modstyle 75 0 VDW 0.3 40.0
mol modselect 75 0 chain A and name CA and resid 38
mol modcolor 75 0 ColorID 18
mol addrep 0
mol modstyle 76 0 Tube 0.3 40.0
mol modselect 76 0 chain A and resid 39
mol modcolor  76 0 ColorID 18
mol addrep 0
mol modstyle 77 0 VDW 0.3 40.0
mol modselect 77 0 chain A and name CA and resid 39
mol modcolor 77 0 ColorID 18
mol addrep 0
mol modstyle 78 0 Tube 0.3 40.0
mol modselect 78 0 chain A and resid 40
mol modcolor  78 0 ColorID 19
mol addrep 0
mol modstyle 79 0 VDW 0.3 40.0
mol modselect 79 0 chain A and name CA and resid 40
mol modcolor 79 0 ColorID 19
mol addrep 0
mol modstyle 80 0 Tube 0.3 40.0
mol modselect 80 0 chain A and resid 41
mol modcolor  80 0 ColorID 19
mol addrep 0
mol modstyle 81 0 VDW 0.3 40.0
mol modselect 81 0 chain A and name CA and resid 41
mol modcolor 81 0 ColorID 19
mol addrep 0
mol modstyle 82 0 Tube 0.3 40.0
mol modselect 82 0 chain A and resid 42
mol modcolor  82 0 ColorID 20
mol addrep 0
mol modstyle 83 0 VDW 0.3 40.0
mol modselect 83 0 chain A and name CA and resid 42
mol modcolor 83 0 ColorID 20
mol addrep 0
mol modstyle 84 0 Tube 0.3 40.0
mol modselect 84 0 chain A and resid 43
mol modcolor  84 0 ColorID 20
mol addrep 0
mol modstyle 85 0 VDW 0.3 40.0
mol modselect 85 0 chain A and name CA and resid 43
mol modcolor 85 0 ColorID 20
mol addrep 0
mol modstyle 86 0 Tube 0.3 40.0
mol modselect 86 0 chain A and resid 44
mol modcolor  86 0 ColorID 21
mol addrep 0
mol modstyle 87 0 VDW 0.3 40.0
mol modselect 87 0 chain A and name CA and resid 44
mol modcolor 87 0 ColorID 21
mol addrep 0
mol modstyle 88 0 Tube 0.3 40.0
mol modselect 88 0 chain A and resid 45
mol modcolor  88 0 ColorID 21
mol addrep 0
mol modstyle 89 0 VDW 0.3 40.0
mol modselect 89 0 chain A and name CA and resid 45
mol modcolor 89 0 ColorID 21
mol addrep 0
mol modstyle 90 0 Tube 0.3 40.0
mol modselect 90 0 chain A and resid 46
mol modcolor  90 0 ColorID 22
mol addrep 0
mol modstyle 91 0 VDW 0.3 40.0
mol modselect 91 0 chain A and name CA and resid 46
mol modcolor 91 0 ColorID 22
mol addrep 0
mol modstyle 92 0 Tube 0.3 40.0
mol modselect 92 0 chain A and resid 47
mol modcolor  92 0 ColorID 22
mol addrep 0
mol modstyle 93 0 VDW 0.3 40.0
mol modselect 93 0 chain A and name CA and resid 47
mol modcolor 93 0 ColorID 22
mol addrep 0
mol modstyle 94 0 Tube 0.3 40.0
mol modselect 94 0 chain A and resid 48
mol modcolor  94 0 ColorID 23
mol addrep 0
mol modstyle 95 0 VDW 0.3 40.0
mol modselect 95 0 chain A and name CA and resid 48
mol modcolor 95 0 ColorID 23
mol addrep 0
mol modstyle 96 0 Tube 0.3 40.0
mol modselect 96 0 chain A and resid 49
mol modcolor  96 0 ColorID 23
mol addrep 0
mol modstyle 97 0 VDW 0.3 40.0
mol modselect 97 0 chain A and name CA and resid 49
mol modcolor 97 0 ColorID 23
mol addrep 0
mol modstyle 98 0 Tube 0.3 40.0
mol modselect 98 0 chain A and resid 50
mol modcolor  98 0 ColorID 24
mol addrep 0
mol modstyle 99 0 VDW 0.3 40.0
mol modselect 99 0 chain A and name CA and resid 50
mol modcolor 99 0 ColorID 24
mol addrep 0
mol modstyle 100 0 Tube 0.3 40.0
mol modselect 100 0 chain A and resid 51
mol modcolor  100 0 ColorID 24
mol addrep 0
mol modstyle 101 0 VDW 0.3 40.0
mol modselect 101 0 chain A and name CA and resid 51
mol modcolor 101 0 ColorID 24
mol addrep 0
mol modstyle 102 0 Tube 0.3 40.0
mol modselect 102 0 chain A and resid 52
mol modcolor  102 0 ColorID 25
mol addrep 0
mol modstyle 103 0 VDW 0.3 40.0
mol modselect 103 0 chain A and name CA and resid 52
mol modcolor 103 0 ColorID 25
mol addrep 0
mol modstyle 104 0 Tube 0.3 40.0
mol modselect 104 0 chain A and resid 53
mol modcolor  104 0 ColorID 25
mol addrep 0
mol modstyle 105 0 VDW 0.3 40.0
mol modselect 105 0 chain A and name CA and resid 53
mol modcolor 105 0 ColorID 25
mol addrep 0
mol modstyle 106 0 Tube 0.3 40.0
mol modselect 106 0 chain A and resid 54
mol modcolor  106 0 ColorID 26
mol addrep 0
mol modstyle 107 0 VDW 0.3 40.0
mol modselect 107 0 chain A and name CA and resid 54
mol modcolor 107 0 ColorID 26
mol addrep 0
mol modstyle 108 0 Tube 0.3 40.0
mol modselect 108 0 chain A and resid 55
mol modcolor  108 0 ColorID 26
mol addrep 0
mol modstyle 109 0 VDW 0.3 40.0
mol modselect 109 0 chain A and name CA and resid 55
mol modcolor 109 0 ColorID 26
mol addrep 0
mol modstyle 110 0 Tube 0.3 40.0
mol modselect 110 0 chain A and resid 56
mol modcolor  110 0 ColorID 27
mol addrep 0
mol modstyle 111 0 VDW 0.3 40.0
mol modselect 111 0 chain A and name CA and resid 56
mol modcolor 111 0 ColorID 27
mol addrep 0
mol modstyle 112 0 Tube 0.3 40.0
mol modselect 112 0 chain A and resid 57
mol modcolor  112 0 ColorID 27
mol addrep 0
mol modstyle 113 0 VDW 0.3 40.0
mol modselect 113 0 chain A and name CA and resid 57
mol modcolor 113 0 ColorID 27
mol addrep 0
mol modstyle 114 0 Tube 0.3 40.0
mol modselect 114 0 chain A and resid 58
mol modcolor  114 0 ColorID 28
mol addrep 0
mol modstyle 115 0 VDW 0.3 40.0
mol modselect 115 0 chain A and name CA and resid 58
mol modcolor 115 0 ColorID 28
mol addrep 0
mol modstyle 116 0 Tube 0.3 40.0
mol modselect 116 0 chain A and resid 59
mol modcolor  116 0 ColorID 28
mol addrep 0
mol modstyle 117 0 VDW 0.3 40.0
mol modselect 117 0 chain A and name CA and resid 59
mol modcolor 117 0 ColorID 28
mol addrep 0
mol modstyle 118 0 Tube 0.3 40.0
mol modselect 118 0 chain A and resid 60
mol modcolor  118 0 ColorID 29
mol addrep 0
mol modstyle 119 0 VDW 0.3 40.0
mol modselect 119 0 chain A and name CA and resid 60
mol modcolor 119 0 ColorID 29

light 2 on
draw material AOChalky
draw color 30

draw triangle {2.133 16.556 7.409} {3.8363 15.9062 10.2833} {4.2013 17.8809 11.3617} 
draw triangle {1.947 20.3 7.191} {2.133 16.556 7.409} {4.2013 17.8809 11.3617} 
draw triangle {3.324 14.251 10.169} {5.43099 14.0537 10.746} {3.8363 15.9062 10.2833} 
draw triangle {3.324 14.251 10.169} {3.8363 15.9062 10.2833} {2.133 16.556 7.409} 
draw triangle {6.499 12.153 9.905} {5.43099 14.0537 10.746} {3.324 14.251 10.169} 
draw triangle {6.499 12.153 9.905} {7.37871 12.0781 11.2918} {5.43099 14.0537 10.746} 
draw triangle {7.601 9.512 12.428} {7.37871 12.0781 11.2918} {6.499 12.153 9.905} 
draw triangle {7.601 9.512 12.428} {8.93905 11.8806 12.3273} {7.37871 12.0781 11.2918} 
draw triangle {11.372 9.925 12.771} {8.93905 11.8806 12.3273} {7.601 9.512 12.428} 
draw triangle {11.372 9.925 12.771} {10.8287 12.0935 13.0916} {8.93905 11.8806 12.3273} 
draw triangle {11.372 9.925 12.771} {13.0888 10.3114 13.4884} {11.5808 11.4354 13.2114} 
draw triangle {11.372 9.925 12.771} {11.5808 11.4354 13.2114} {10.8287 12.0935 13.0916} 
draw triangle {13.58 6.855 13.254} {15.2349 8.60209 13.809} {13.0888 10.3114 13.4884} 
draw triangle {13.58 6.855 13.254} {13.0888 10.3114 13.4884} {11.372 9.925 12.771} 
draw triangle {16.066 7.047 16.157} {16.6841 9.01047 13.446} {15.2349 8.60209 13.809} 
draw triangle {16.066 7.047 16.157} {15.2349 8.60209 13.809} {13.58 6.855 13.254} 
draw triangle {17.952 9.438 11.551} {16.6841 9.01047 13.446} {19.02 6.577 13.81} 
draw triangle {19.02 6.577 13.81} {16.6841 9.01047 13.446} {16.066 7.047 16.157} 
draw triangle {17.089 11.894 14.328} {16.6841 9.01047 13.446} {17.952 9.438 11.551} 
draw triangle {17.089 11.894 14.328} {15.1259 12.0476 14.2322} {16.6841 9.01047 13.446} 
draw triangle {17.089 11.894 14.328} {16.8023 14.2766 15.3615} {15.1259 12.0476 14.2322} 
draw triangle {19.388 14.953 14.795} {16.8023 14.2766 15.3615} {17.089 11.894 14.328} 
draw triangle {18.256 15.67 18.349} {17.5201 15.4437 16.3113} {19.388 14.953 14.795} 
draw triangle {19.388 14.953 14.795} {17.5201 15.4437 16.3113} {16.8023 14.2766 15.3615} 
draw triangle {16.619 18.942 17.192} {16.1493 18.0157 16.9614} {18.256 15.67 18.349} 
draw triangle {18.256 15.67 18.349} {16.1493 18.0157 16.9614} {17.5201 15.4437 16.3113} 
draw triangle {13.328 20.111 18.667} {16.1493 18.0157 16.9614} {16.619 18.942 17.192} 
draw triangle {13.328 20.111 18.667} {12.9248 18.45 16.3733} {16.1493 18.0157 16.9614} 
draw triangle {11.122 19.711 15.61} {12.9248 18.45 16.3733} {13.328 20.111 18.667} 
draw triangle {11.122 19.711 15.61} {10.6848 19.0803 15.4137} {12.9248 18.45 16.3733} 
draw triangle {7.534 20.96 15.598} {10.6848 19.0803 15.4137} {11.122 19.711 15.61} 
draw triangle {7.534 20.96 15.598} {7.1434 19.6921 15.3085} {10.6848 19.0803 15.4137} 
draw triangle {5.504 18.426 17.585} {5.86338 19.1114 16.2224} {7.534 20.96 15.598} 
draw triangle {7.534 20.96 15.598} {5.86338 19.1114 16.2224} {7.1434 19.6921 15.3085} 
draw triangle {1.96 19.494 16.69} {5.86338 19.1114 16.2224} {5.504 18.426 17.585} 
draw triangle {1.96 19.494 16.69} {1.77959 20.3834 14.9402} {5.86338 19.1114 16.2224} 
draw triangle {0.186 20.386 13.453} {1.77959 20.3834 14.9402} {1.96 19.494 16.69} 
draw triangle {0.186 20.386 13.453} {1.34866 21.8721 14.145} {1.77959 20.3834 14.9402} 
draw triangle {-0.72 23.794 14.896} {1.34866 21.8721 14.145} {0.186 20.386 13.453} 
draw triangle {2.53807 22.0504 13.6102} {3.4522 20.0386 14.3196} {1.34866 21.8721 14.145} 
draw triangle {2.913 24.746 15.671} {1.34866 21.8721 14.145} {-0.72 23.794 14.896} 
draw triangle {2.913 24.746 15.671} {2.53807 22.0504 13.6102} {1.34866 21.8721 14.145} 
draw triangle {4.051 23.737 12.189} {2.53807 22.0504 13.6102} {2.913 24.746 15.671} 
draw triangle {4.051 23.737 12.189} {3.35815 21.6498 12.138} {2.53807 22.0504 13.6102} 
draw triangle {2.999 22.0185 9.69} {3.35815 21.6498 12.138} {4.051 23.737 12.189} 
draw triangle {2.999 22.0185 9.69} {3.89358 19.5718 11.746} {3.35815 21.6498 12.138} 
draw triangle {1.947 20.3 7.191} {3.89358 19.5718 11.746} {2.999 22.0185 9.69} 
draw triangle {1.947 20.3 7.191} {4.2013 17.8809 11.3617} {3.89358 19.5718 11.746} 
draw triangle {4.2013 17.8809 11.3617} {3.8363 15.9062 10.2833} {6.97103 16.3332 12.8431} 
draw triangle {5.43099 14.0537 10.746} {6.97103 16.3332 12.8431} {3.8363 15.9062 10.2833} 
draw triangle {7.37871 12.0781 11.2918} {6.97103 16.3332 12.8431} {5.43099 14.0537 10.746} 
draw triangle {8.93905 11.8806 12.3273} {6.97103 16.3332 12.8431} {7.37871 12.0781 11.2918} 
draw triangle {10.8287 12.0935 13.0916} {11.5963 13.0287 13.6146} {8.93905 11.8806 12.3273} 
draw triangle {15.2349 8.60209 13.809} {11.5963 13.0287 13.6146} {13.0888 10.3114 13.4884} 
draw triangle {13.0888 10.3114 13.4884} {11.5963 13.0287 13.6146} {11.5808 11.4354 13.2114} 
draw triangle {11.5808 11.4354 13.2114} {11.5963 13.0287 13.6146} {10.8287 12.0935 13.0916} 
draw triangle {15.1259 12.0476 14.2322} {11.6796 14.5535 14.1836} {11.5963 13.0287 13.6146} 
draw triangle {15.1259 12.0476 14.2322} {15.2349 8.60209 13.809} {16.6841 9.01047 13.446} 
draw triangle {17.5201 15.4437 16.3113} {11.6796 14.5535 14.1836} {16.8023 14.2766 15.3615} 
draw triangle {16.8023 14.2766 15.3615} {11.6796 14.5535 14.1836} {15.1259 12.0476 14.2322} 
draw triangle {12.9248 18.45 16.3733} {17.5201 15.4437 16.3113} {16.1493 18.0157 16.9614} 
draw triangle {12.9248 18.45 16.3733} {11.6796 14.5535 14.1836} {17.5201 15.4437 16.3113} 
draw triangle {10.6848 19.0803 15.4137} {9.94586 17.6915 14.7585} {12.9248 18.45 16.3733} 
draw triangle {7.1434 19.6921 15.3085} {9.94586 17.6915 14.7585} {10.6848 19.0803 15.4137} 
draw triangle {5.86338 19.1114 16.2224} {6.2315 19.0821 14.8488} {7.1434 19.6921 15.3085} 
draw triangle {1.77959 20.3834 14.9402} {6.2315 19.0821 14.8488} {5.86338 19.1114 16.2224} 
draw triangle {1.77959 20.3834 14.9402} {3.4522 20.0386 14.3196} {6.2315 19.0821 14.8488} 
draw triangle {1.34866 21.8721 14.145} {3.4522 20.0386 14.3196} {1.77959 20.3834 14.9402} 
draw triangle {3.35815 21.6498 12.138} {4.31939 19.3453 13.0885} {3.4522 20.0386 14.3196} 
draw triangle {3.35815 21.6498 12.138} {3.4522 20.0386 14.3196} {2.53807 22.0504 13.6102} 
draw triangle {3.89358 19.5718 11.746} {4.31939 19.3453 13.0885} {3.35815 21.6498 12.138} 
draw triangle {4.2013 17.8809 11.3617} {4.31939 19.3453 13.0885} {3.89358 19.5718 11.746} 
draw triangle {8.93905 11.8806 12.3273} {11.5963 13.0287 13.6146} {6.97103 16.3332 12.8431} 
draw triangle {6.97103 16.3332 12.8431} {11.5963 13.0287 13.6146} {7.52995 17.4002 13.7888} 
draw triangle {15.1259 12.0476 14.2322} {11.5963 13.0287 13.6146} {15.2349 8.60209 13.809} 
draw triangle {7.52995 17.4002 13.7888} {11.5963 13.0287 13.6146} {11.6796 14.5535 14.1836} 
draw triangle {12.9248 18.45 16.3733} {9.94586 17.6915 14.7585} {11.6796 14.5535 14.1836} 
draw triangle {7.52995 17.4002 13.7888} {11.6796 14.5535 14.1836} {9.94586 17.6915 14.7585} 
draw triangle {7.1434 19.6921 15.3085} {7.52995 17.4002 13.7888} {9.94586 17.6915 14.7585} 
draw triangle {7.1434 19.6921 15.3085} {6.2315 19.0821 14.8488} {7.52995 17.4002 13.7888} 
draw triangle {4.31939 19.3453 13.0885} {6.2315 19.0821 14.8488} {3.4522 20.0386 14.3196} 
draw triangle {4.31939 19.3453 13.0885} {7.52995 17.4002 13.7888} {6.2315 19.0821 14.8488} 
draw triangle {4.2013 17.8809 11.3617} {6.97103 16.3332 12.8431} {4.31939 19.3453 13.0885} 
draw triangle {6.97103 16.3332 12.8431} {7.52995 17.4002 13.7888} {4.31939 19.3453 13.0885} 
draw material Opaque
draw color 3
draw cylinder {1.947 20.3 7.191} {4.051 23.737 12.189} radius 0.3 filled yes resolution 100
draw sphere {1.947 20.3 7.191} radius 0.6 resolution 100
draw sphere {4.051 23.737 12.189} radius 0.6 resolution 100
draw color 14
draw triangle {4.2013 17.8809 11.3617} {6.97103 16.3332 12.8431} {4.31939 19.3453 13.0885} 
