#!/usr/bin/env python

import cairo
import math

WIDTH, HEIGHT = 320, 256
SC=float(WIDTH)/HEIGHT
DX,DY=2.2,2.2
surface = cairo.SVGSurface('barycentric_small.svg', WIDTH, HEIGHT)
ctx = cairo.Context (surface)
ctx.scale (HEIGHT, HEIGHT)

# BIALE TLO
ctx.rectangle (0, 0, SC, 1)
ctx.set_source_rgb (1, 1, 1) # Solid white color
ctx.fill ()

#DEFINING PATS
#blue
patblu = cairo.LinearGradient (0.0, 0.0, 0.0, 1.0)
patblu.add_color_stop_rgba (1,0,0,1,0.5) # First stop, 50p opacity
patblu.add_color_stop_rgba (0,0,0,1,0.8) # Last stop, 80p opacity
#green
patgre = cairo.LinearGradient (0.0, 0.0, 0.0, 1.0)
patgre.add_color_stop_rgba (1,0,1,0,0.5) # First stop, 50p opacity
patgre.add_color_stop_rgba (0,0,1,0,0.8) # Last stop, 80p opacity
#black
patbla = cairo.LinearGradient (1.0, 0.0, 0.0, 0.0)
patbla.add_color_stop_rgba (0,0,0,0,0.5) # First stop, 30p opacity
patbla.add_color_stop_rgba (1,0,0,0,0.9) # Last stop, 90p opacity
#gray
patgra = cairo.RadialGradient(0.5, 0.5, 0.25, 0.5, 0.5, 0.75)
patgra.add_color_stop_rgba (1,0.6,0.6,0.6,0.7) # First stop, 80p opacity
patgra.add_color_stop_rgba (0,0.8,0.8,0.8,0.9) # Last stop, 85p opacity
#yellow
paty = cairo.LinearGradient (0.0, 0.0, 0.0, 1.0)
paty.add_color_stop_rgba (1,1,1,0,0.8) # First stop, 80p opacity
paty.add_color_stop_rgba (0,1,1,0,0.85) # Last stop, 85p opacity

# TROJKATY
#T0
ctx.move_to(0.5+1/DX,0.5+0/DY)
ctx.line_to(0.5+0/DX,0.5+1/DY)
ctx.line_to(0.5+2.5e-05/DX,0.5+0/DY)
ctx.close_path()
ctx.set_source_rgb (0, 0, 0) # Solid black color
ctx.set_line_width (0.001)
ctx.stroke()
ctx.move_to(0.5+1/DX,0.5+0/DY)
ctx.line_to(0.5+0/DX,0.5+1/DY)
ctx.line_to(0.5+2.5e-05/DX,0.5+0/DY)
ctx.set_source (patgra)
ctx.fill()
#T1
ctx.move_to(0.5+0/DX,0.5+1/DY)
ctx.line_to(0.5+-1/DX,0.5+0/DY)
ctx.line_to(0.5+2.5e-05/DX,0.5+0/DY)
ctx.close_path()
ctx.set_source_rgb (0, 0, 0) # Solid black color
ctx.set_line_width (0.001)
ctx.stroke()
ctx.move_to(0.5+0/DX,0.5+1/DY)
ctx.line_to(0.5+-1/DX,0.5+0/DY)
ctx.line_to(0.5+2.5e-05/DX,0.5+0/DY)
ctx.set_source (patgra)
ctx.fill()
#T2
ctx.move_to(0.5+-1/DX,0.5+0/DY)
ctx.line_to(0.5+0/DX,0.5+-1/DY)
ctx.line_to(0.5+2.5e-05/DX,0.5+0/DY)
ctx.close_path()
ctx.set_source_rgb (0, 0, 0) # Solid black color
ctx.set_line_width (0.001)
ctx.stroke()
ctx.move_to(0.5+-1/DX,0.5+0/DY)
ctx.line_to(0.5+0/DX,0.5+-1/DY)
ctx.line_to(0.5+2.5e-05/DX,0.5+0/DY)
ctx.set_source (patgra)
ctx.fill()
#T3
ctx.move_to(0.5+0/DX,0.5+-1/DY)
ctx.line_to(0.5+1/DX,0.5+0/DY)
ctx.line_to(0.5+2.5e-05/DX,0.5+0/DY)
ctx.close_path()
ctx.set_source_rgb (0, 0, 0) # Solid black color
ctx.set_line_width (0.001)
ctx.stroke()
ctx.move_to(0.5+0/DX,0.5+-1/DY)
ctx.line_to(0.5+1/DX,0.5+0/DY)
ctx.line_to(0.5+2.5e-05/DX,0.5+0/DY)
ctx.set_source (patgra)
ctx.fill()

# PRZECIETE TROJKATY
# TI_0
ctx.move_to(0.5+1/DX,0.5+0/DY)
ctx.line_to(0.5+0/DX,0.5+1/DY)
ctx.line_to(0.5+2.5e-05/DX,0.5+0/DY)
ctx.set_source (patblu)
ctx.fill()
# TI_1
ctx.move_to(0.5+-1/DX,0.5+0/DY)
ctx.line_to(0.5+0/DX,0.5+-1/DY)
ctx.line_to(0.5+2.5e-05/DX,0.5+0/DY)
ctx.set_source (patgre)
ctx.fill()
# TI_2
ctx.move_to(0.5+0/DX,0.5+1/DY)
ctx.line_to(0.5+-1/DX,0.5+0/DY)
ctx.line_to(0.5+2.5e-05/DX,0.5+0/DY)
ctx.set_source (paty)
ctx.fill()

# OBWOD
ctx.set_line_width (0.01)
ctx.move_to(0.5+1/DX,0.5+0/DY)
ctx.line_to(0.5+0/DX,0.5+1/DY)
ctx.set_source_rgb (0, 1, 0)
ctx.stroke ()
ctx.move_to(0.5+0/DX,0.5+1/DY)
ctx.line_to(0.5+-1/DX,0.5+0/DY)
ctx.set_source_rgb (0, 1, 0.333333)
ctx.stroke ()

# KOLA - DO MOSTKA
ctx.arc(0.5+1/DX,0.5+0/DY, 0.017 * math.sqrt(2), 0, 2 * math.pi)
ctx.set_source_rgb (1, 0.38, 0) # Solid orange color
ctx.fill ()
ctx.arc(0.5+-1/DX,0.5+0/DY, 0.017 * math.sqrt(2), 0, 2 * math.pi)
ctx.set_source_rgb (1, 0.38, 0) # Solid orange color
ctx.fill ()

# MOSTEK
ctx.move_to(0.5+1/DX,0.5+0/DY)
ctx.line_to(0.5+-1/DX,0.5+0/DY)
ctx.set_source_rgb (1, 0.38, 0) # Solid color - ORANGE!
ctx.set_line_width (0.017)
ctx.stroke ()

# LABELE - STRZALKI DO TROJKATOW PRZECIETYCH
#Arrow0
ctx.move_to(0.651519,0.651515)
ctx.line_to(1,0.833333)
ctx.move_to(0.651519,0.651515)
ctx.line_to(0.67298,0.685271)
ctx.move_to(0.651519,0.651515)
ctx.line_to(0.691482,0.649807)
ctx.set_source (patbla)
ctx.set_line_width (0.0065)
ctx.stroke ()
ctx.set_source_rgb(0, 0, 0)
ctx.select_font_face("Sans", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_NORMAL)
fs=0.05
ctx.set_font_size(0.06)
ctx.move_to(1+0.01, 0.833333+fs/2)
ctx.show_text("12")
#Arrow1
ctx.move_to(0.348489,0.651515)
ctx.line_to(1,0.5)
ctx.move_to(0.348489,0.651515)
ctx.line_to(0.38676,0.663149)
ctx.move_to(0.348489,0.651515)
ctx.line_to(0.377699,0.624188)
ctx.set_source (patbla)
ctx.set_line_width (0.0065)
ctx.stroke ()
ctx.set_source_rgb(0, 0, 0)
ctx.select_font_face("Sans", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_NORMAL)
fs=0.05
ctx.set_font_size(0.06)
ctx.move_to(1+0.01, 0.5+fs/2)
ctx.show_text("7")
#Arrow2
ctx.move_to(0.348489,0.348485)
ctx.line_to(1,0.166667)
ctx.move_to(0.348489,0.348485)
ctx.line_to(0.387231,0.358437)
ctx.move_to(0.348489,0.348485)
ctx.line_to(0.376479,0.319909)
ctx.set_source (patbla)
ctx.set_line_width (0.0065)
ctx.stroke ()
ctx.set_source_rgb(0, 0, 0)
ctx.select_font_face("Sans", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_NORMAL)
fs=0.05
ctx.set_font_size(0.06)
ctx.move_to(1+0.01, 0.166667+fs/2)
ctx.show_text("30")
ctx.show_page()
