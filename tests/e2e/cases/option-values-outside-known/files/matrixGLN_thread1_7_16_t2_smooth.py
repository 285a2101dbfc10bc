from matplotlib import pyplot as plt 
from matplotlib.patches import Rectangle, Circle 
from random import randint

def draw_gln_matrices(win_axis):

	currentAxis = win_axis
	x_min, x_max = 16, 20
	num_squares = 5

	colors=[[(1,1,1), (0.967218,0.967218,1), (0.93755,0.93755,1), (0.918522,0.918522,1), (0.908306,0.908306,1)], [(1,1,1), (1,1,1), (0.970333,0.970333,1), (0.951304,0.951304,1), (0.941088,0.941088,1)], [(1,1,1), (1,1,1), (1,1,1), (0.980971,0.980971,1), (0.970756,0.970756,1)], [(1,1,1), (1,1,1), (1,1,1), (1,1,1), (0.989784,0.989784,1)], [(1,1,1), (1,1,1), (1,1,1), (1,1,1), (1,1,1)]]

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
	currentAxis.text(x_min+0.57*(x_max-x_min), x_min+0.16*(x_max-x_min), 'max GLN = '+str(round(0.0916939*100)/100), style='italic', fontsize=12)

