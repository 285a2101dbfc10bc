# Loads a fragment-matrix script of loopsurf as a module, as a host program
# does, lets its draw_gln_matrices draw on an axis of a new figure of the
# Agg backend and saves the figure as a PNG picture.
#
# usage: /usr/bin/python3 draw_gln_matrix.py SCRIPT PNG
import importlib.util
import sys

import matplotlib

matplotlib.use('Agg')
from matplotlib import pyplot as plt

spec = importlib.util.spec_from_file_location('gln_matrix', sys.argv[1])
module = importlib.util.module_from_spec(spec)
spec.loader.exec_module(module)
figure = plt.figure()
axis = figure.add_subplot(111)
module.draw_gln_matrices(axis)
figure.savefig(sys.argv[2])
