from matplotlib import pyplot as plt 
from matplotlib.patches import Rectangle, Circle 
from random import randint

def draw_gln_matrices(win_axis):

	currentAxis = win_axis
	x_min, x_max = 1, 6
	num_squares = 6

	colors=[[(1,1,1), (1,0.951907,0.951907), (1,0.822081,0.822081), (1,0.648595,0.648595), (1,0.585425,0.585425), (1,0.582937,0.582937)], [(1,1,1), (1,1,1), (1,0.870174,0.870174), (1,0.696688,0.696688), (1,0.633518,0.633518), (1,0.63103,0.63103)], [(1,1,1), (1,1,1), (1,1,1), (1,0.826514,0.826514), (1,0.763344,0.763344), (1,0.760856,0.760856)], [(1,1,1), (1,1,1), (1,1,1), (1,1,1), (1,0.93683,0.93683), (1,0.934342,0.934342)], [(1,1,1), (1,1,1), (1,1,1), (1,1,1), (1,1,1), (1,0.997512,0.997512)], [(1,1,1), (1,1,1), (1,1,1), (1,1,1), (1,1,1), (1,1,1)]]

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
			(x_min+0.5,x_min+4.5), 
			0.4, 
			facecolor=colors[0][5],  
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
			facecolor=colors[0][5],  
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

	currentAxis.text(x_min+0.57*(x_max-x_min), x_min+0.1*(x_max-x_min),  'min GLN = '+str(round(-0.417063*100)/100), style='italic', fontsize=12)
	currentAxis.text(x_min+0.57*(x_max-x_min), x_min+0.16*(x_max-x_min), 'max GLN = '+str(round(0*100)/100), style='italic', fontsize=12)

