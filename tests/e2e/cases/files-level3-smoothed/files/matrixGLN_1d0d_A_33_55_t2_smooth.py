from matplotlib import pyplot as plt 
from matplotlib.patches import Rectangle, Circle 
from random import randint

def draw_gln_matrices(win_axis):

	currentAxis = win_axis
	x_min, x_max = 55, 59
	num_squares = 5

	colors=[[(1,1,1), (1,0.994978,0.994978), (1,0.990663,0.990663), (1,0.987037,0.987037), (1,0.983935,0.983935)], [(1,1,1), (1,1,1), (1,0.995685,0.995685), (1,0.992059,0.992059), (1,0.988957,0.988957)], [(1,1,1), (1,1,1), (1,1,1), (1,0.996373,0.996373), (1,0.993271,0.993271)], [(1,1,1), (1,1,1), (1,1,1), (1,1,1), (1,0.996898,0.996898)], [(1,1,1), (1,1,1), (1,1,1), (1,1,1), (1,1,1)]]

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
			(x_min+0.5,x_min+3.5), 
			0.4, 
			facecolor=colors[0][4],  
			edgecolor='black', 
			linewidth=.7 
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
			(x_min+0.532*(x_max-x_min), x_min+0.09*(x_max-x_min)), 
			0.02*(x_max-x_min), 
			facecolor=colors[0][4],  
			edgecolor='black', 
			linewidth=.7 
		) 
	) 

	currentAxis.add_patch( 
		Circle( 
			(x_min+0.532*(x_max-x_min), x_min+0.15*(x_max-x_min)), 
			0.02*(x_max-x_min), 
			facecolor=colors[0][0], 
			edgecolor='black', 
			linewidth=.7 
		) 
	) 

	currentAxis.text(x_min+0.57*(x_max-x_min), x_min+0.1*(x_max-x_min),  'min GLN = '+str(round(-0.0160654*100)/100), style='italic', fontsize=12)
	currentAxis.text(x_min+0.57*(x_max-x_min), x_min+0.16*(x_max-x_min), 'max GLN = '+str(round(0*100)/100), style='italic', fontsize=12)

