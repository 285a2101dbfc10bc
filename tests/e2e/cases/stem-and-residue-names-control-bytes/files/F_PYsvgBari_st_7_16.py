#!/usr/bin/env python

import cairo
import math

WIDTH, HEIGHT = 320, 256
SC=float(WIDTH)/HEIGHT
DX,DY=2.74794,2.74794
surface = cairo.SVGSurface('barycentric_s\x1bt_7_16.svg', WIDTH, HEIGHT)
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
ctx.move_to(0.5+1.25683/DX,0.5+-0.027372/DY)
ctx.line_to(0.5+1.03217/DX,0.5+0.732172/DY)
ctx.line_to(0.5+0.988855/DX,0.5+-0.757094/DY)
ctx.close_path()
ctx.set_source_rgb (0, 0, 0) # Solid black color
ctx.set_line_width (0.001)
ctx.stroke()
ctx.move_to(0.5+1.25683/DX,0.5+-0.027372/DY)
ctx.line_to(0.5+1.03217/DX,0.5+0.732172/DY)
ctx.line_to(0.5+0.988855/DX,0.5+-0.757094/DY)
ctx.set_source (patgra)
ctx.fill()
#T1
ctx.move_to(0.5+0.988855/DX,0.5+-0.757094/DY)
ctx.line_to(0.5+1.03217/DX,0.5+0.732172/DY)
ctx.line_to(0.5+0.116241/DX,0.5+-0.100108/DY)
ctx.close_path()
ctx.set_source_rgb (0, 0, 0) # Solid black color
ctx.set_line_width (0.001)
ctx.stroke()
ctx.move_to(0.5+0.988855/DX,0.5+-0.757094/DY)
ctx.line_to(0.5+1.03217/DX,0.5+0.732172/DY)
ctx.line_to(0.5+0.116241/DX,0.5+-0.100108/DY)
ctx.set_source (patgra)
ctx.fill()
#T2
ctx.move_to(0.5+1.03217/DX,0.5+0.732172/DY)
ctx.line_to(0.5+0.109697/DX,0.5+0.302758/DY)
ctx.line_to(0.5+0.116241/DX,0.5+-0.100108/DY)
ctx.close_path()
ctx.set_source_rgb (0, 0, 0) # Solid black color
ctx.set_line_width (0.001)
ctx.stroke()
ctx.move_to(0.5+1.03217/DX,0.5+0.732172/DY)
ctx.line_to(0.5+0.109697/DX,0.5+0.302758/DY)
ctx.line_to(0.5+0.116241/DX,0.5+-0.100108/DY)
ctx.set_source (patgra)
ctx.fill()
#T3
ctx.move_to(0.5+0.389139/DX,0.5+1.20661/DY)
ctx.line_to(0.5+0.109697/DX,0.5+0.302758/DY)
ctx.line_to(0.5+1.03217/DX,0.5+0.732172/DY)
ctx.close_path()
ctx.set_source_rgb (0, 0, 0) # Solid black color
ctx.set_line_width (0.001)
ctx.stroke()
ctx.move_to(0.5+0.389139/DX,0.5+1.20661/DY)
ctx.line_to(0.5+0.109697/DX,0.5+0.302758/DY)
ctx.line_to(0.5+1.03217/DX,0.5+0.732172/DY)
ctx.set_source (patgra)
ctx.fill()
#T4
ctx.move_to(0.5+0.389139/DX,0.5+1.20661/DY)
ctx.line_to(0.5+-0.251408/DX,0.5+0.410888/DY)
ctx.line_to(0.5+0.0528388/DX,0.5+0.585987/DY)
ctx.close_path()
ctx.set_source_rgb (0, 0, 0) # Solid black color
ctx.set_line_width (0.001)
ctx.stroke()
ctx.move_to(0.5+0.389139/DX,0.5+1.20661/DY)
ctx.line_to(0.5+-0.251408/DX,0.5+0.410888/DY)
ctx.line_to(0.5+0.0528388/DX,0.5+0.585987/DY)
ctx.set_source (patgra)
ctx.fill()
#T5
ctx.move_to(0.5+0.389139/DX,0.5+1.20661/DY)
ctx.line_to(0.5+0.0528388/DX,0.5+0.585987/DY)
ctx.line_to(0.5+0.109697/DX,0.5+0.302758/DY)
ctx.close_path()
ctx.set_source_rgb (0, 0, 0) # Solid black color
ctx.set_line_width (0.001)
ctx.stroke()
ctx.move_to(0.5+0.389139/DX,0.5+1.20661/DY)
ctx.line_to(0.5+0.0528388/DX,0.5+0.585987/DY)
ctx.line_to(0.5+0.109697/DX,0.5+0.302758/DY)
ctx.set_source (patgra)
ctx.fill()
#T6
ctx.move_to(0.5+-1.03143/DX,0.5+0.712535/DY)
ctx.line_to(0.5+-0.251408/DX,0.5+0.410888/DY)
ctx.line_to(0.5+-0.408573/DX,0.5+1.19552/DY)
ctx.close_path()
ctx.set_source_rgb (0, 0, 0) # Solid black color
ctx.set_line_width (0.001)
ctx.stroke()
ctx.move_to(0.5+-1.03143/DX,0.5+0.712535/DY)
ctx.line_to(0.5+-0.251408/DX,0.5+0.410888/DY)
ctx.line_to(0.5+-0.408573/DX,0.5+1.19552/DY)
ctx.set_source (patgra)
ctx.fill()
#T7
ctx.move_to(0.5+-0.408573/DX,0.5+1.19552/DY)
ctx.line_to(0.5+-0.251408/DX,0.5+0.410888/DY)
ctx.line_to(0.5+0.389139/DX,0.5+1.20661/DY)
ctx.close_path()
ctx.set_source_rgb (0, 0, 0) # Solid black color
ctx.set_line_width (0.001)
ctx.stroke()
ctx.move_to(0.5+-0.408573/DX,0.5+1.19552/DY)
ctx.line_to(0.5+-0.251408/DX,0.5+0.410888/DY)
ctx.line_to(0.5+0.389139/DX,0.5+1.20661/DY)
ctx.set_source (patgra)
ctx.fill()
#T8
ctx.move_to(0.5+-1.2413/DX,0.5+-0.0299455/DY)
ctx.line_to(0.5+-0.251408/DX,0.5+0.410888/DY)
ctx.line_to(0.5+-1.03143/DX,0.5+0.712535/DY)
ctx.close_path()
ctx.set_source_rgb (0, 0, 0) # Solid black color
ctx.set_line_width (0.001)
ctx.stroke()
ctx.move_to(0.5+-1.2413/DX,0.5+-0.0299455/DY)
ctx.line_to(0.5+-0.251408/DX,0.5+0.410888/DY)
ctx.line_to(0.5+-1.03143/DX,0.5+0.712535/DY)
ctx.set_source (patgra)
ctx.fill()
#T9
ctx.move_to(0.5+-1.2413/DX,0.5+-0.0299455/DY)
ctx.line_to(0.5+-0.117147/DX,0.5+-0.0704065/DY)
ctx.line_to(0.5+-0.251408/DX,0.5+0.410888/DY)
ctx.close_path()
ctx.set_source_rgb (0, 0, 0) # Solid black color
ctx.set_line_width (0.001)
ctx.stroke()
ctx.move_to(0.5+-1.2413/DX,0.5+-0.0299455/DY)
ctx.line_to(0.5+-0.117147/DX,0.5+-0.0704065/DY)
ctx.line_to(0.5+-0.251408/DX,0.5+0.410888/DY)
ctx.set_source (patgra)
ctx.fill()
#T10
ctx.move_to(0.5+-0.986449/DX,0.5+-0.738224/DY)
ctx.line_to(0.5+-0.406635/DX,0.5+-0.286707/DY)
ctx.line_to(0.5+-1.2413/DX,0.5+-0.0299455/DY)
ctx.close_path()
ctx.set_source_rgb (0, 0, 0) # Solid black color
ctx.set_line_width (0.001)
ctx.stroke()
ctx.move_to(0.5+-0.986449/DX,0.5+-0.738224/DY)
ctx.line_to(0.5+-0.406635/DX,0.5+-0.286707/DY)
ctx.line_to(0.5+-1.2413/DX,0.5+-0.0299455/DY)
ctx.set_source (patgra)
ctx.fill()
#T11
ctx.move_to(0.5+-1.2413/DX,0.5+-0.0299455/DY)
ctx.line_to(0.5+-0.406635/DX,0.5+-0.286707/DY)
ctx.line_to(0.5+-0.117147/DX,0.5+-0.0704065/DY)
ctx.close_path()
ctx.set_source_rgb (0, 0, 0) # Solid black color
ctx.set_line_width (0.001)
ctx.stroke()
ctx.move_to(0.5+-1.2413/DX,0.5+-0.0299455/DY)
ctx.line_to(0.5+-0.406635/DX,0.5+-0.286707/DY)
ctx.line_to(0.5+-0.117147/DX,0.5+-0.0704065/DY)
ctx.set_source (patgra)
ctx.fill()
#T12
ctx.move_to(0.5+-0.383152/DX,0.5+-1.16801/DY)
ctx.line_to(0.5+-0.343552/DX,0.5+-0.548116/DY)
ctx.line_to(0.5+-0.986449/DX,0.5+-0.738224/DY)
ctx.close_path()
ctx.set_source_rgb (0, 0, 0) # Solid black color
ctx.set_line_width (0.001)
ctx.stroke()
ctx.move_to(0.5+-0.383152/DX,0.5+-1.16801/DY)
ctx.line_to(0.5+-0.343552/DX,0.5+-0.548116/DY)
ctx.line_to(0.5+-0.986449/DX,0.5+-0.738224/DY)
ctx.set_source (patgra)
ctx.fill()
#T13
ctx.move_to(0.5+-0.986449/DX,0.5+-0.738224/DY)
ctx.line_to(0.5+-0.343552/DX,0.5+-0.548116/DY)
ctx.line_to(0.5+-0.406635/DX,0.5+-0.286707/DY)
ctx.close_path()
ctx.set_source_rgb (0, 0, 0) # Solid black color
ctx.set_line_width (0.001)
ctx.stroke()
ctx.move_to(0.5+-0.986449/DX,0.5+-0.738224/DY)
ctx.line_to(0.5+-0.343552/DX,0.5+-0.548116/DY)
ctx.line_to(0.5+-0.406635/DX,0.5+-0.286707/DY)
ctx.set_source (patgra)
ctx.fill()
#T14
ctx.move_to(0.5+-0.383152/DX,0.5+-1.16801/DY)
ctx.line_to(0.5+0.107032/DX,0.5+-0.625128/DY)
ctx.line_to(0.5+-0.15053/DX,0.5+-0.590523/DY)
ctx.close_path()
ctx.set_source_rgb (0, 0, 0) # Solid black color
ctx.set_line_width (0.001)
ctx.stroke()
ctx.move_to(0.5+-0.383152/DX,0.5+-1.16801/DY)
ctx.line_to(0.5+0.107032/DX,0.5+-0.625128/DY)
ctx.line_to(0.5+-0.15053/DX,0.5+-0.590523/DY)
ctx.set_source (patgra)
ctx.fill()
#T15
ctx.move_to(0.5+-0.383152/DX,0.5+-1.16801/DY)
ctx.line_to(0.5+-0.15053/DX,0.5+-0.590523/DY)
ctx.line_to(0.5+-0.343552/DX,0.5+-0.548116/DY)
ctx.close_path()
ctx.set_source_rgb (0, 0, 0) # Solid black color
ctx.set_line_width (0.001)
ctx.stroke()
ctx.move_to(0.5+-0.383152/DX,0.5+-1.16801/DY)
ctx.line_to(0.5+-0.15053/DX,0.5+-0.590523/DY)
ctx.line_to(0.5+-0.343552/DX,0.5+-0.548116/DY)
ctx.set_source (patgra)
ctx.fill()
#T16
ctx.move_to(0.5+0.988855/DX,0.5+-0.757094/DY)
ctx.line_to(0.5+0.107032/DX,0.5+-0.625128/DY)
ctx.line_to(0.5+0.359919/DX,0.5+-1.18093/DY)
ctx.close_path()
ctx.set_source_rgb (0, 0, 0) # Solid black color
ctx.set_line_width (0.001)
ctx.stroke()
ctx.move_to(0.5+0.988855/DX,0.5+-0.757094/DY)
ctx.line_to(0.5+0.107032/DX,0.5+-0.625128/DY)
ctx.line_to(0.5+0.359919/DX,0.5+-1.18093/DY)
ctx.set_source (patgra)
ctx.fill()
#T17
ctx.move_to(0.5+0.359919/DX,0.5+-1.18093/DY)
ctx.line_to(0.5+0.107032/DX,0.5+-0.625128/DY)
ctx.line_to(0.5+-0.383152/DX,0.5+-1.16801/DY)
ctx.close_path()
ctx.set_source_rgb (0, 0, 0) # Solid black color
ctx.set_line_width (0.001)
ctx.stroke()
ctx.move_to(0.5+0.359919/DX,0.5+-1.18093/DY)
ctx.line_to(0.5+0.107032/DX,0.5+-0.625128/DY)
ctx.line_to(0.5+-0.383152/DX,0.5+-1.16801/DY)
ctx.set_source (patgra)
ctx.fill()
#T18
ctx.move_to(0.5+0.988855/DX,0.5+-0.757094/DY)
ctx.line_to(0.5+0.116241/DX,0.5+-0.100108/DY)
ctx.line_to(0.5+0.183097/DX,0.5+-0.35691/DY)
ctx.close_path()
ctx.set_source_rgb (0, 0, 0) # Solid black color
ctx.set_line_width (0.001)
ctx.stroke()
ctx.move_to(0.5+0.988855/DX,0.5+-0.757094/DY)
ctx.line_to(0.5+0.116241/DX,0.5+-0.100108/DY)
ctx.line_to(0.5+0.183097/DX,0.5+-0.35691/DY)
ctx.set_source (patgra)
ctx.fill()
#T19
ctx.move_to(0.5+0.988855/DX,0.5+-0.757094/DY)
ctx.line_to(0.5+0.183097/DX,0.5+-0.35691/DY)
ctx.line_to(0.5+0.107032/DX,0.5+-0.625128/DY)
ctx.close_path()
ctx.set_source_rgb (0, 0, 0) # Solid black color
ctx.set_line_width (0.001)
ctx.stroke()
ctx.move_to(0.5+0.988855/DX,0.5+-0.757094/DY)
ctx.line_to(0.5+0.183097/DX,0.5+-0.35691/DY)
ctx.line_to(0.5+0.107032/DX,0.5+-0.625128/DY)
ctx.set_source (patgra)
ctx.fill()
#T20
ctx.move_to(0.5+0.116241/DX,0.5+-0.100108/DY)
ctx.line_to(0.5+-0.0677266/DX,0.5+-0.2517/DY)
ctx.line_to(0.5+0.183097/DX,0.5+-0.35691/DY)
ctx.close_path()
ctx.set_source_rgb (0, 0, 0) # Solid black color
ctx.set_line_width (0.001)
ctx.stroke()
ctx.move_to(0.5+0.116241/DX,0.5+-0.100108/DY)
ctx.line_to(0.5+-0.0677266/DX,0.5+-0.2517/DY)
ctx.line_to(0.5+0.183097/DX,0.5+-0.35691/DY)
ctx.set_source (patgra)
ctx.fill()
#T21
ctx.move_to(0.5+-0.406635/DX,0.5+-0.286707/DY)
ctx.line_to(0.5+-0.0677266/DX,0.5+-0.2517/DY)
ctx.line_to(0.5+-0.117147/DX,0.5+-0.0704065/DY)
ctx.close_path()
ctx.set_source_rgb (0, 0, 0) # Solid black color
ctx.set_line_width (0.001)
ctx.stroke()
ctx.move_to(0.5+-0.406635/DX,0.5+-0.286707/DY)
ctx.line_to(0.5+-0.0677266/DX,0.5+-0.2517/DY)
ctx.line_to(0.5+-0.117147/DX,0.5+-0.0704065/DY)
ctx.set_source (patgra)
ctx.fill()
#T22
ctx.move_to(0.5+-0.251408/DX,0.5+0.410888/DY)
ctx.line_to(0.5+0.109697/DX,0.5+0.302758/DY)
ctx.line_to(0.5+0.0528388/DX,0.5+0.585987/DY)
ctx.close_path()
ctx.set_source_rgb (0, 0, 0) # Solid black color
ctx.set_line_width (0.001)
ctx.stroke()
ctx.move_to(0.5+-0.251408/DX,0.5+0.410888/DY)
ctx.line_to(0.5+0.109697/DX,0.5+0.302758/DY)
ctx.line_to(0.5+0.0528388/DX,0.5+0.585987/DY)
ctx.set_source (patgra)
ctx.fill()
#T23
ctx.move_to(0.5+0.116241/DX,0.5+-0.100108/DY)
ctx.line_to(0.5+-0.117147/DX,0.5+-0.0704065/DY)
ctx.line_to(0.5+-0.0677266/DX,0.5+-0.2517/DY)
ctx.close_path()
ctx.set_source_rgb (0, 0, 0) # Solid black color
ctx.set_line_width (0.001)
ctx.stroke()
ctx.move_to(0.5+0.116241/DX,0.5+-0.100108/DY)
ctx.line_to(0.5+-0.117147/DX,0.5+-0.0704065/DY)
ctx.line_to(0.5+-0.0677266/DX,0.5+-0.2517/DY)
ctx.set_source (patgra)
ctx.fill()
#T24
ctx.move_to(0.5+-0.117147/DX,0.5+-0.0704065/DY)
ctx.line_to(0.5+0.109697/DX,0.5+0.302758/DY)
ctx.line_to(0.5+-0.251408/DX,0.5+0.410888/DY)
ctx.close_path()
ctx.set_source_rgb (0, 0, 0) # Solid black color
ctx.set_line_width (0.001)
ctx.stroke()
ctx.move_to(0.5+-0.117147/DX,0.5+-0.0704065/DY)
ctx.line_to(0.5+0.109697/DX,0.5+0.302758/DY)
ctx.line_to(0.5+-0.251408/DX,0.5+0.410888/DY)
ctx.set_source (patgra)
ctx.fill()
#T25
ctx.move_to(0.5+0.116241/DX,0.5+-0.100108/DY)
ctx.line_to(0.5+0.109697/DX,0.5+0.302758/DY)
ctx.line_to(0.5+-0.117147/DX,0.5+-0.0704065/DY)
ctx.close_path()
ctx.set_source_rgb (0, 0, 0) # Solid black color
ctx.set_line_width (0.001)
ctx.stroke()
ctx.move_to(0.5+0.116241/DX,0.5+-0.100108/DY)
ctx.line_to(0.5+0.109697/DX,0.5+0.302758/DY)
ctx.line_to(0.5+-0.117147/DX,0.5+-0.0704065/DY)
ctx.set_source (patgra)
ctx.fill()
#T26
ctx.move_to(0.5+-0.15053/DX,0.5+-0.590523/DY)
ctx.line_to(0.5+-0.0677266/DX,0.5+-0.2517/DY)
ctx.line_to(0.5+-0.343552/DX,0.5+-0.548116/DY)
ctx.close_path()
ctx.set_source_rgb (0, 0, 0) # Solid black color
ctx.set_line_width (0.001)
ctx.stroke()
ctx.move_to(0.5+-0.15053/DX,0.5+-0.590523/DY)
ctx.line_to(0.5+-0.0677266/DX,0.5+-0.2517/DY)
ctx.line_to(0.5+-0.343552/DX,0.5+-0.548116/DY)
ctx.set_source (patgra)
ctx.fill()
#T27
ctx.move_to(0.5+-0.343552/DX,0.5+-0.548116/DY)
ctx.line_to(0.5+-0.0677266/DX,0.5+-0.2517/DY)
ctx.line_to(0.5+-0.406635/DX,0.5+-0.286707/DY)
ctx.close_path()
ctx.set_source_rgb (0, 0, 0) # Solid black color
ctx.set_line_width (0.001)
ctx.stroke()
ctx.move_to(0.5+-0.343552/DX,0.5+-0.548116/DY)
ctx.line_to(0.5+-0.0677266/DX,0.5+-0.2517/DY)
ctx.line_to(0.5+-0.406635/DX,0.5+-0.286707/DY)
ctx.set_source (patgra)
ctx.fill()
#T28
ctx.move_to(0.5+0.107032/DX,0.5+-0.625128/DY)
ctx.line_to(0.5+-0.0677266/DX,0.5+-0.2517/DY)
ctx.line_to(0.5+-0.15053/DX,0.5+-0.590523/DY)
ctx.close_path()
ctx.set_source_rgb (0, 0, 0) # Solid black color
ctx.set_line_width (0.001)
ctx.stroke()
ctx.move_to(0.5+0.107032/DX,0.5+-0.625128/DY)
ctx.line_to(0.5+-0.0677266/DX,0.5+-0.2517/DY)
ctx.line_to(0.5+-0.15053/DX,0.5+-0.590523/DY)
ctx.set_source (patgra)
ctx.fill()
#T29
ctx.move_to(0.5+0.183097/DX,0.5+-0.35691/DY)
ctx.line_to(0.5+-0.0677266/DX,0.5+-0.2517/DY)
ctx.line_to(0.5+0.107032/DX,0.5+-0.625128/DY)
ctx.close_path()
ctx.set_source_rgb (0, 0, 0) # Solid black color
ctx.set_line_width (0.001)
ctx.stroke()
ctx.move_to(0.5+0.183097/DX,0.5+-0.35691/DY)
ctx.line_to(0.5+-0.0677266/DX,0.5+-0.2517/DY)
ctx.line_to(0.5+0.107032/DX,0.5+-0.625128/DY)
ctx.set_source (patgra)
ctx.fill()

# PRZECIETE TROJKATY
# TI_0
ctx.move_to(0.5+0.116241/DX,0.5+-0.100108/DY)
ctx.line_to(0.5+-0.0677266/DX,0.5+-0.2517/DY)
ctx.line_to(0.5+0.183097/DX,0.5+-0.35691/DY)
ctx.set_source (patgre)
ctx.fill()

# OBWOD
ctx.set_line_width (0.01)
ctx.move_to(0.5+1.25683/DX,0.5+-0.027372/DY)
ctx.line_to(0.5+1.03217/DX,0.5+0.732172/DY)
ctx.set_source_rgb (0.4, 1, 0)
ctx.stroke ()
ctx.move_to(0.5+1.03217/DX,0.5+0.732172/DY)
ctx.line_to(0.5+0.389139/DX,0.5+1.20661/DY)
ctx.set_source_rgb (0.2, 1, 0)
ctx.stroke ()
ctx.move_to(0.5+0.389139/DX,0.5+1.20661/DY)
ctx.line_to(0.5+-0.408573/DX,0.5+1.19552/DY)
ctx.set_source_rgb (0, 1, 0)
ctx.stroke ()
ctx.move_to(0.5+-0.408573/DX,0.5+1.19552/DY)
ctx.line_to(0.5+-1.03143/DX,0.5+0.712535/DY)
ctx.set_source_rgb (0, 1, 0.2)
ctx.stroke ()
ctx.move_to(0.5+-1.03143/DX,0.5+0.712535/DY)
ctx.line_to(0.5+-1.2413/DX,0.5+-0.0299455/DY)
ctx.set_source_rgb (0, 1, 0.4)
ctx.stroke ()
ctx.move_to(0.5+-1.2413/DX,0.5+-0.0299455/DY)
ctx.line_to(0.5+-0.986449/DX,0.5+-0.738224/DY)
ctx.set_source_rgb (0, 1, 0.6)
ctx.stroke ()
ctx.move_to(0.5+-0.986449/DX,0.5+-0.738224/DY)
ctx.line_to(0.5+-0.383152/DX,0.5+-1.16801/DY)
ctx.set_source_rgb (0, 1, 0.8)
ctx.stroke ()
ctx.move_to(0.5+-0.383152/DX,0.5+-1.16801/DY)
ctx.line_to(0.5+0.359919/DX,0.5+-1.18093/DY)
ctx.set_source_rgb (0, 1, 1)
ctx.stroke ()
ctx.move_to(0.5+0.359919/DX,0.5+-1.18093/DY)
ctx.line_to(0.5+0.988855/DX,0.5+-0.757094/DY)
ctx.set_source_rgb (0, 0.8, 1)
ctx.stroke ()

# KOLA - DO MOSTKA
ctx.arc(0.5+1.25683/DX,0.5+-0.027372/DY, 0.017 * math.sqrt(2), 0, 2 * math.pi)
ctx.set_source_rgb (1, 0.38, 0) # Solid orange color
ctx.fill ()
ctx.arc(0.5+0.988855/DX,0.5+-0.757094/DY, 0.017 * math.sqrt(2), 0, 2 * math.pi)
ctx.set_source_rgb (1, 0.38, 0) # Solid orange color
ctx.fill ()

# MOSTEK
ctx.move_to(0.5+1.25683/DX,0.5+-0.027372/DY)
ctx.line_to(0.5+0.988855/DX,0.5+-0.757094/DY)
ctx.set_source_rgb (1, 0.38, 0) # Solid color - ORANGE!
ctx.set_line_width (0.017)
ctx.stroke ()

# LABELE - STRZALKI DO TROJKATOW PRZECIETYCH
#Arrow0
ctx.move_to(0.528095,0.41403)
ctx.line_to(1.0625,0.8)
ctx.move_to(0.528095,0.41403)
ctx.line_to(0.544468,0.450526)
ctx.move_to(0.528095,0.41403)
ctx.line_to(0.567888,0.418099)
ctx.set_source (patbla)
ctx.set_line_width (0.0065)
ctx.stroke ()
ctx.set_source_rgb(0, 0, 0)
ctx.select_font_face("Sans", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_NORMAL)
fs=0.05
ctx.set_font_size(0.06)
ctx.move_to(1.0625+0.01, 0.8+fs/2)
ctx.show_text("3")
ctx.show_page()
