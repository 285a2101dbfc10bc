from matplotlib import pyplot as plt 
from matplotlib.patches import Rectangle, Circle 
from random import randint

def draw_gln_matrices(win_axis):

	currentAxis = win_axis
	x_min, x_max = 1, 6
	num_squares = 6

	colors=[[(1,1,1), (1,0.938637,0.938637), (1,0.789246,0.789246), (1,0.556998,0.556998), (1,0.508756,0.508756), (1,0.507263,0.507263)], [(1,1,1), (1,1,1), (1,0.850609,0.850609), (1,0.618361,0.618361), (1,0.570119,0.570119), (1,0.568626,0.568626)], [(1,1,1), (1,1,1), (1,1,1), (1,0.767752,0.767752), (1,0.719509,0.719509), (1,0.718017,0.718017)], [(1,1,1), (1,1,1), (1,1,1), (1,1,1), (1,0.951758,0.951758), (1,0.950265,0.950265)], [(1,1,1), (1,1,1), (1,1,1), (1,1,1), (1,1,1), (1,0.998507,0.998507)], [(1,1,1), (1,1,1), (1,1,1), (1,1,1), (1,1,1), (1,1,1)]]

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

	currentAxis.text(x_min+0.57*(x_max-x_min), x_min+0.1*(x_max-x_min),  'min GLN = '+str(round(-0.492737*100)/100), style='italic', fontsize=12)
	currentAxis.text(x_min+0.57*(x_max-x_min), x_min+0.16*(x_max-x_min), 'max GLN = '+str(round(0*100)/100), style='italic', fontsize=12)

