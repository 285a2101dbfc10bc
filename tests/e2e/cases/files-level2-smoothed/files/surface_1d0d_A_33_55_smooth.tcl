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

draw triangle {3.59543 17.9776 6.63198} {4.48975 16.5692 7.71734} {5.78741 17.1208 10.319} 
draw triangle {4.48975 16.5692 7.71734} {5.98952 16.611 10.1852} {5.78741 17.1208 10.319} 
draw triangle {5.72706 15.0423 8.86659} {5.98952 16.611 10.1852} {4.48975 16.5692 7.71734} 
draw triangle {5.72706 15.0423 8.86659} {6.64231 15.8633 10.4813} {5.98952 16.611 10.1852} 
draw triangle {7.23606 13.5508 9.98408} {6.64231 15.8633 10.4813} {5.72706 15.0423 8.86659} 
draw triangle {7.23606 13.5508 9.98408} {7.98131 15.1162 11.4738} {6.64231 15.8633 10.4813} 
draw triangle {8.91493 12.246 11.0056} {8.983 14.4585 11.9986} {7.23606 13.5508 9.98408} 
draw triangle {7.23606 13.5508 9.98408} {8.983 14.4585 11.9986} {7.98131 15.1162 11.4738} 
draw triangle {10.6413 11.259 11.8996} {9.88688 13.9664 12.4398} {8.91493 12.246 11.0056} 
draw triangle {8.91493 12.246 11.0056} {9.88688 13.9664 12.4398} {8.983 14.4585 11.9986} 
draw triangle {12.2843 10.686 12.6636} {10.6685 13.7518 12.8651} {10.6413 11.259 11.8996} 
draw triangle {10.6413 11.259 11.8996} {10.6685 13.7518 12.8651} {9.88688 13.9664 12.4398} 
draw triangle {13.7165 10.5772 13.3172} {11.381 13.6297 13.2501} {12.2843 10.686 12.6636} 
draw triangle {12.2843 10.686 12.6636} {11.381 13.6297 13.2501} {10.6685 13.7518 12.8651} 
draw triangle {13.7165 10.5772 13.3172} {11.8438 13.8261 13.6084} {11.381 13.6297 13.2501} 
draw triangle {13.7165 10.5772 13.3172} {12.377 13.9709 13.9611} {11.8438 13.8261 13.6084} 
draw triangle {15.5236 11.6911 14.415} {12.377 13.9709 13.9611} {14.8257 10.9305 13.8914} 
draw triangle {14.8257 10.9305 13.8914} {12.377 13.9709 13.9611} {13.7165 10.5772 13.3172} 
draw triangle {15.7516 12.76 14.9029} {12.377 13.9709 13.9611} {15.5236 11.6911 14.415} 
draw triangle {15.7516 12.76 14.9029} {12.284 14.6348 14.2558} {12.377 13.9709 13.9611} 
draw triangle {15.4852 14.0112 15.3491} {12.284 14.6348 14.2558} {15.7516 12.76 14.9029} 
draw triangle {15.4852 14.0112 15.3491} {12.1162 15.235 14.503} {12.284 14.6348 14.2558} 
draw triangle {14.7371 15.3154 15.7293} {12.1162 15.235 14.503} {15.4852 14.0112 15.3491} 
draw triangle {14.7371 15.3154 15.7293} {11.7502 15.8613 14.7013} {12.1162 15.235 14.503} 
draw triangle {13.5598 16.5646 16.0102} {11.7502 15.8613 14.7013} {14.7371 15.3154 15.7293} 
draw triangle {13.5598 16.5646 16.0102} {11.2073 16.4823 14.8263} {11.7502 15.8613 14.7013} 
draw triangle {12.0462 17.6924 16.1617} {11.2073 16.4823 14.8263} {13.5598 16.5646 16.0102} 
draw triangle {12.0462 17.6924 16.1617} {10.4862 17.1305 14.878} {11.2073 16.4823 14.8263} 
draw triangle {10.3243 18.6806 16.1663} {10.4862 17.1305 14.878} {12.0462 17.6924 16.1617} 
draw triangle {10.3243 18.6806 16.1663} {9.57046 17.8184 14.8515} {10.4862 17.1305 14.878} 
draw triangle {8.54476 19.5547 16.0212} {9.57046 17.8184 14.8515} {10.3243 18.6806 16.1663} 
draw triangle {8.54476 19.5547 16.0212} {8.8093 18.1158 14.5546} {9.57046 17.8184 14.8515} 
draw triangle {6.86084 20.3661 15.7352} {7.92674 18.8278 14.5412} {8.54476 19.5547 16.0212} 
draw triangle {8.54476 19.5547 16.0212} {7.92674 18.8278 14.5412} {8.8093 18.1158 14.5546} 
draw triangle {6.86084 20.3661 15.7352} {7.18648 19.2082 14.2131} {7.92674 18.8278 14.5412} 
draw triangle {5.40446 21.1706 15.3216} {7.18648 19.2082 14.2131} {6.86084 20.3661 15.7352} 
draw triangle {5.40446 21.1706 15.3216} {6.14027 19.8459 13.7656} {6.70773 19.4709 13.9849} 
draw triangle {5.40446 21.1706 15.3216} {6.70773 19.4709 13.9849} {7.18648 19.2082 14.2131} 
draw triangle {4.2647 22.0084 14.7917} {5.10638 20.698 13.3599} {6.14027 19.8459 13.7656} 
draw triangle {4.2647 22.0084 14.7917} {6.14027 19.8459 13.7656} {5.40446 21.1706 15.3216} 
draw triangle {3.01195 23.8103 13.3949} {5.10638 20.698 13.3599} {3.47484 22.893 14.1505} 
draw triangle {3.47484 22.893 14.1505} {5.10638 20.698 13.3599} {4.2647 22.0084 14.7917} 
draw triangle {3.01195 23.8103 13.3949} {4.26908 21.7981 12.9047} {5.10638 20.698 13.3599} 
draw triangle {2.8092 24.727 12.5155} {4.26908 21.7981 12.9047} {3.01195 23.8103 13.3949} 
draw triangle {3.59543 17.9776 6.63198} {5.78741 17.1208 10.319} {5.21991 19.2016 11.4925} 
draw triangle {2.8092 24.727 12.5155} {5.21991 19.2016 11.4925} {4.26908 21.7981 12.9047} 
draw triangle {3.59543 17.9776 6.63198} {5.21991 19.2016 11.4925} {3.20231 21.3523 9.57372} 
draw triangle {3.20231 21.3523 9.57372} {5.21991 19.2016 11.4925} {2.8092 24.727 12.5155} 
draw triangle {5.78741 17.1208 10.319} {6.64231 15.8633 10.4813} {7.76622 16.4082 12.1316} 
draw triangle {5.78741 17.1208 10.319} {5.98952 16.611 10.1852} {6.64231 15.8633 10.4813} 
draw triangle {7.98131 15.1162 11.4738} {7.76622 16.4082 12.1316} {6.64231 15.8633 10.4813} 
draw triangle {8.983 14.4585 11.9986} {7.76622 16.4082 12.1316} {7.98131 15.1162 11.4738} 
draw triangle {9.88688 13.9664 12.4398} {9.52295 15.3573 12.9666} {8.983 14.4585 11.9986} 
draw triangle {10.6685 13.7518 12.8651} {9.52295 15.3573 12.9666} {9.88688 13.9664 12.4398} 
draw triangle {11.8438 13.8261 13.6084} {9.52295 15.3573 12.9666} {10.6685 13.7518 12.8651} 
draw triangle {11.8438 13.8261 13.6084} {10.6685 13.7518 12.8651} {11.381 13.6297 13.2501} 
draw triangle {12.284 14.6348 14.2558} {10.5398 15.4877 13.7378} {11.8438 13.8261 13.6084} 
draw triangle {12.284 14.6348 14.2558} {11.8438 13.8261 13.6084} {12.377 13.9709 13.9611} 
draw triangle {12.1162 15.235 14.503} {10.5398 15.4877 13.7378} {12.284 14.6348 14.2558} 
draw triangle {11.7502 15.8613 14.7013} {10.5398 15.4877 13.7378} {12.1162 15.235 14.503} 
draw triangle {11.2073 16.4823 14.8263} {10.5398 15.4877 13.7378} {11.7502 15.8613 14.7013} 
draw triangle {10.4862 17.1305 14.878} {9.79879 16.6838 14.0667} {11.2073 16.4823 14.8263} 
draw triangle {9.57046 17.8184 14.8515} {9.79879 16.6838 14.0667} {10.4862 17.1305 14.878} 
draw triangle {8.8093 18.1158 14.5546} {9.79879 16.6838 14.0667} {9.57046 17.8184 14.8515} 
draw triangle {7.92674 18.8278 14.5412} {8.23727 17.7729 13.7391} {8.8093 18.1158 14.5546} 
draw triangle {7.18648 19.2082 14.2131} {8.23727 17.7729 13.7391} {7.92674 18.8278 14.5412} 
draw triangle {6.70773 19.4709 13.9849} {8.23727 17.7729 13.7391} {7.18648 19.2082 14.2131} 
draw triangle {6.14027 19.8459 13.7656} {8.23727 17.7729 13.7391} {6.70773 19.4709 13.9849} 
draw triangle {5.10638 20.698 13.3599} {7.21321 17.9955 12.8943} {6.14027 19.8459 13.7656} 
draw triangle {5.21991 19.2016 11.4925} {7.21321 17.9955 12.8943} {5.10638 20.698 13.3599} 
draw triangle {5.21991 19.2016 11.4925} {5.10638 20.698 13.3599} {4.26908 21.7981 12.9047} 
draw triangle {5.78741 17.1208 10.319} {7.21321 17.9955 12.8943} {5.21991 19.2016 11.4925} 
draw triangle {8.983 14.4585 11.9986} {9.52295 15.3573 12.9666} {7.76622 16.4082 12.1316} 
draw triangle {7.76622 16.4082 12.1316} {9.52295 15.3573 12.9666} {8.86535 16.6212 13.3068} 
draw triangle {11.8438 13.8261 13.6084} {10.5398 15.4877 13.7378} {9.52295 15.3573 12.9666} 
draw triangle {10.5398 15.4877 13.7378} {8.86535 16.6212 13.3068} {9.52295 15.3573 12.9666} 
draw triangle {11.2073 16.4823 14.8263} {9.79879 16.6838 14.0667} {10.5398 15.4877 13.7378} 
draw triangle {9.79879 16.6838 14.0667} {8.86535 16.6212 13.3068} {10.5398 15.4877 13.7378} 
draw triangle {8.8093 18.1158 14.5546} {8.23727 17.7729 13.7391} {9.79879 16.6838 14.0667} 
draw triangle {8.23727 17.7729 13.7391} {8.86535 16.6212 13.3068} {9.79879 16.6838 14.0667} 
draw triangle {6.14027 19.8459 13.7656} {7.21321 17.9955 12.8943} {8.23727 17.7729 13.7391} 
draw triangle {7.21321 17.9955 12.8943} {8.86535 16.6212 13.3068} {8.23727 17.7729 13.7391} 
draw triangle {5.78741 17.1208 10.319} {7.76622 16.4082 12.1316} {7.21321 17.9955 12.8943} 
draw triangle {7.76622 16.4082 12.1316} {8.86535 16.6212 13.3068} {7.21321 17.9955 12.8943} 
draw material Opaque
draw color 3
draw cylinder {3.59543 17.9776 6.63198} {2.8092 24.727 12.5155} radius 0.3 filled yes resolution 100
draw sphere {3.59543 17.9776 6.63198} radius 0.6 resolution 100
draw sphere {2.8092 24.727 12.5155} radius 0.6 resolution 100
draw color 14
draw triangle {5.72706 15.0423 8.86659} {6.64231 15.8633 10.4813} {5.98952 16.611 10.1852} 
