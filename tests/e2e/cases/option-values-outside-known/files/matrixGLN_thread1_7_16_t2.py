from matplotlib import pyplot as plt 
from matplotlib.patches import Rectangle, Circle 
from random import randint

def draw_gln_matrices(win_axis):

	currentAxis = win_axis
	x_min, x_max = 16, 20
	num_squares = 5

	colors=[[(1,1,1), (0.932158,0.932158,1), (0.889677,0.889677,1), (0.86583,0.86583,1), (0.852268,0.852268,1)], [(1,1,1), (1,1,1), (0.957519,0.957519,1), (0.933672,0.933672,1), (0.92011,0.92011,1)], [(1,1,1), (1,1,1), (1,1,1), (0.976153,0.976153,1), (0.962591,0.962591,1)], [(1,1,1), (1,1,1), (1,1,1), (1,1,1), (0.986438,0.986438,1)], [(1,1,1), (1,1,1), (1,1,1), (1,1,1), (1,1,1)]]

	currentAxis.set_xlim([x_min, x_max]) 
	currentAxis.set_ylim([x_max, x_min]) 
	currentAxis.set_xlabel('Residue ID (beginning of a segment)') 
	currentAxis.set_ylabel('Residue ID (end of a segment)')

	for i in range(num_squares): 
		for j in range(num_squares): 
			currentAxis.add_patch( 
				Rectangle( 
					(x_min+i,x_min+j-1), 
					1, 1, 
					alpha=1, 
					facecolor=colors[i][j], 
					linewidth=0 
				) 
			) 

	currentAxis.add_patch( 
		Circle( 
			(x_min+0.5,x_min+-0.5), 
			0.4, 
			facecolor=colors[0][0],  
			edgecolor='black', 
			linewidth=.7 
		) 
	) 

	currentAxis.add_patch( 
		Circle( 
			(x_min+0.5,x_min+3.5), 
			0.4, 
			facecolor=colors[0][4], 
			edgecolor='black', 
			linewidth=.7 
		) 
	) 

	currentAxis.add_patch( 
		Circle( 
			(x_min+0.532*(x_max-x_min), x_min+0.09*(x_max-x_min)), 
			0.02*(x_max-x_min), 
			facecolor=colors[0][0],  
			edgecolor='black', 
			linewidth=.7 
		) 
	) 

	currentAxis.add_patch( 
		Circle( 
			(x_min+0.532*(x_max-x_min), x_min+0.15*(x_max-x_min)), 
			0.02*(x_max-x_min), 
			facecolor=colors[0][4], 
			edgecolor='black', 
			linewidth=.7 
		) 
	) 

	currentAxis.text(x_min+0.57*(x_max-x_min), x_min+0.1*(x_max-x_min),  'min GLN = '+str(round(0*100)/100), style='italic', fontsize=12)
	currentAxis.text(x_min+0.57*(x_max-x_min), x_min+0.16*(x_max-x_min), 'max GLN = '+str(round(0.147732*100)/100), style='italic', fontsize=12)

