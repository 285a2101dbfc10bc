#!/usr/bin/env python

import cairo
import math

WIDTH, HEIGHT = 320, 256
SC=float(WIDTH)/HEIGHT
DX,DY=3.03566,3.03566
surface = cairo.SVGSurface('barycentric_thread1_7_16.svg', WIDTH, HEIGHT)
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
ctx.move_to(0.5+1.39677/DX,0.5+0.00773341/DY)
ctx.line_to(0.5+1.16781/DX,0.5+0.760173/DY)
ctx.line_to(0.5+0.733006/DX,0.5+0.0367253/DY)
ctx.close_path()
ctx.set_source_rgb (0, 0, 0) # Solid black color
ctx.set_line_width (0.001)
ctx.stroke()
ctx.move_to(0.5+1.39677/DX,0.5+0.00773341/DY)
ctx.line_to(0.5+1.16781/DX,0.5+0.760173/DY)
ctx.line_to(0.5+0.733006/DX,0.5+0.0367253/DY)
ctx.set_source (patgra)
ctx.fill()
#T1
ctx.move_to(0.5+1.16781/DX,0.5+0.760173/DY)
ctx.line_to(0.5+0.315068/DX,0.5+0.27295/DY)
ctx.line_to(0.5+0.733006/DX,0.5+0.0367253/DY)
ctx.close_path()
ctx.set_source_rgb (0, 0, 0) # Solid black color
ctx.set_line_width (0.001)
ctx.stroke()
ctx.move_to(0.5+1.16781/DX,0.5+0.760173/DY)
ctx.line_to(0.5+0.315068/DX,0.5+0.27295/DY)
ctx.line_to(0.5+0.733006/DX,0.5+0.0367253/DY)
ctx.set_source (patgra)
ctx.fill()
#T2
ctx.move_to(0.5+0.572234/DX,0.5+1.26724/DY)
ctx.line_to(0.5+0.315068/DX,0.5+0.27295/DY)
ctx.line_to(0.5+1.16781/DX,0.5+0.760173/DY)
ctx.close_path()
ctx.set_source_rgb (0, 0, 0) # Solid black color
ctx.set_line_width (0.001)
ctx.stroke()
ctx.move_to(0.5+0.572234/DX,0.5+1.26724/DY)
ctx.line_to(0.5+0.315068/DX,0.5+0.27295/DY)
ctx.line_to(0.5+1.16781/DX,0.5+0.760173/DY)
ctx.set_source (patgra)
ctx.fill()
#T3
ctx.move_to(0.5+0.572234/DX,0.5+1.26724/DY)
ctx.line_to(0.5+0.141204/DX,0.5+0.419231/DY)
ctx.line_to(0.5+0.315068/DX,0.5+0.27295/DY)
ctx.close_path()
ctx.set_source_rgb (0, 0, 0) # Solid black color
ctx.set_line_width (0.001)
ctx.stroke()
ctx.move_to(0.5+0.572234/DX,0.5+1.26724/DY)
ctx.line_to(0.5+0.141204/DX,0.5+0.419231/DY)
ctx.line_to(0.5+0.315068/DX,0.5+0.27295/DY)
ctx.set_source (patgra)
ctx.fill()
#T4
ctx.move_to(0.5+-0.199325/DX,0.5+1.37446/DY)
ctx.line_to(0.5+0.00300866/DX,0.5+0.591802/DY)
ctx.line_to(0.5+0.572234/DX,0.5+1.26724/DY)
ctx.close_path()
ctx.set_source_rgb (0, 0, 0) # Solid black color
ctx.set_line_width (0.001)
ctx.stroke()
ctx.move_to(0.5+-0.199325/DX,0.5+1.37446/DY)
ctx.line_to(0.5+0.00300866/DX,0.5+0.591802/DY)
ctx.line_to(0.5+0.572234/DX,0.5+1.26724/DY)
ctx.set_source (patgra)
ctx.fill()
#T5
ctx.move_to(0.5+0.572234/DX,0.5+1.26724/DY)
ctx.line_to(0.5+0.00300866/DX,0.5+0.591802/DY)
ctx.line_to(0.5+0.141204/DX,0.5+0.419231/DY)
ctx.close_path()
ctx.set_source_rgb (0, 0, 0) # Solid black color
ctx.set_line_width (0.001)
ctx.stroke()
ctx.move_to(0.5+0.572234/DX,0.5+1.26724/DY)
ctx.line_to(0.5+0.00300866/DX,0.5+0.591802/DY)
ctx.line_to(0.5+0.141204/DX,0.5+0.419231/DY)
ctx.set_source (patgra)
ctx.fill()
#T6
ctx.move_to(0.5+-0.907339/DX,0.5+1.05187/DY)
ctx.line_to(0.5+-0.290873/DX,0.5+0.523926/DY)
ctx.line_to(0.5+-0.199325/DX,0.5+1.37446/DY)
ctx.close_path()
ctx.set_source_rgb (0, 0, 0) # Solid black color
ctx.set_line_width (0.001)
ctx.stroke()
ctx.move_to(0.5+-0.907339/DX,0.5+1.05187/DY)
ctx.line_to(0.5+-0.290873/DX,0.5+0.523926/DY)
ctx.line_to(0.5+-0.199325/DX,0.5+1.37446/DY)
ctx.set_source (patgra)
ctx.fill()
#T7
ctx.move_to(0.5+-0.199325/DX,0.5+1.37446/DY)
ctx.line_to(0.5+-0.290873/DX,0.5+0.523926/DY)
ctx.line_to(0.5+0.00300866/DX,0.5+0.591802/DY)
ctx.close_path()
ctx.set_source_rgb (0, 0, 0) # Solid black color
ctx.set_line_width (0.001)
ctx.stroke()
ctx.move_to(0.5+-0.199325/DX,0.5+1.37446/DY)
ctx.line_to(0.5+-0.290873/DX,0.5+0.523926/DY)
ctx.line_to(0.5+0.00300866/DX,0.5+0.591802/DY)
ctx.set_source (patgra)
ctx.fill()
#T8
ctx.move_to(0.5+-1.33295/DX,0.5+0.398518/DY)
ctx.line_to(0.5+-0.582491/DX,0.5+0.206837/DY)
ctx.line_to(0.5+-0.907339/DX,0.5+1.05187/DY)
ctx.close_path()
ctx.set_source_rgb (0, 0, 0) # Solid black color
ctx.set_line_width (0.001)
ctx.stroke()
ctx.move_to(0.5+-1.33295/DX,0.5+0.398518/DY)
ctx.line_to(0.5+-0.582491/DX,0.5+0.206837/DY)
ctx.line_to(0.5+-0.907339/DX,0.5+1.05187/DY)
ctx.set_source (patgra)
ctx.fill()
#T9
ctx.move_to(0.5+-0.907339/DX,0.5+1.05187/DY)
ctx.line_to(0.5+-0.582491/DX,0.5+0.206837/DY)
ctx.line_to(0.5+-0.290873/DX,0.5+0.523926/DY)
ctx.close_path()
ctx.set_source_rgb (0, 0, 0) # Solid black color
ctx.set_line_width (0.001)
ctx.stroke()
ctx.move_to(0.5+-0.907339/DX,0.5+1.05187/DY)
ctx.line_to(0.5+-0.582491/DX,0.5+0.206837/DY)
ctx.line_to(0.5+-0.290873/DX,0.5+0.523926/DY)
ctx.set_source (patgra)
ctx.fill()
#T10
ctx.move_to(0.5+-1.34029/DX,0.5+-0.384897/DY)
ctx.line_to(0.5+-0.582491/DX,0.5+0.206837/DY)
ctx.line_to(0.5+-1.33295/DX,0.5+0.398518/DY)
ctx.close_path()
ctx.set_source_rgb (0, 0, 0) # Solid black color
ctx.set_line_width (0.001)
ctx.stroke()
ctx.move_to(0.5+-1.34029/DX,0.5+-0.384897/DY)
ctx.line_to(0.5+-0.582491/DX,0.5+0.206837/DY)
ctx.line_to(0.5+-1.33295/DX,0.5+0.398518/DY)
ctx.set_source (patgra)
ctx.fill()
#T11
ctx.move_to(0.5+-1.34029/DX,0.5+-0.384897/DY)
ctx.line_to(0.5+-0.508791/DX,0.5+-0.188481/DY)
ctx.line_to(0.5+-0.582491/DX,0.5+0.206837/DY)
ctx.close_path()
ctx.set_source_rgb (0, 0, 0) # Solid black color
ctx.set_line_width (0.001)
ctx.stroke()
ctx.move_to(0.5+-1.34029/DX,0.5+-0.384897/DY)
ctx.line_to(0.5+-0.508791/DX,0.5+-0.188481/DY)
ctx.line_to(0.5+-0.582491/DX,0.5+0.206837/DY)
ctx.set_source (patgra)
ctx.fill()
#T12
ctx.move_to(0.5+-0.920674/DX,0.5+-1.05166/DY)
ctx.line_to(0.5+-0.508791/DX,0.5+-0.188481/DY)
ctx.line_to(0.5+-1.34029/DX,0.5+-0.384897/DY)
ctx.close_path()
ctx.set_source_rgb (0, 0, 0) # Solid black color
ctx.set_line_width (0.001)
ctx.stroke()
ctx.move_to(0.5+-0.920674/DX,0.5+-1.05166/DY)
ctx.line_to(0.5+-0.508791/DX,0.5+-0.188481/DY)
ctx.line_to(0.5+-1.34029/DX,0.5+-0.384897/DY)
ctx.set_source (patgra)
ctx.fill()
#T13
ctx.move_to(0.5+-0.920674/DX,0.5+-1.05166/DY)
ctx.line_to(0.5+-0.298659/DX,0.5+-0.260941/DY)
ctx.line_to(0.5+-0.508791/DX,0.5+-0.188481/DY)
ctx.close_path()
ctx.set_source_rgb (0, 0, 0) # Solid black color
ctx.set_line_width (0.001)
ctx.stroke()
ctx.move_to(0.5+-0.920674/DX,0.5+-1.05166/DY)
ctx.line_to(0.5+-0.298659/DX,0.5+-0.260941/DY)
ctx.line_to(0.5+-0.508791/DX,0.5+-0.188481/DY)
ctx.set_source (patgra)
ctx.fill()
#T14
ctx.move_to(0.5+-0.202964/DX,0.5+-1.38524/DY)
ctx.line_to(0.5+-0.0988409/DX,0.5+-0.372577/DY)
ctx.line_to(0.5+-0.920674/DX,0.5+-1.05166/DY)
ctx.close_path()
ctx.set_source_rgb (0, 0, 0) # Solid black color
ctx.set_line_width (0.001)
ctx.stroke()
ctx.move_to(0.5+-0.202964/DX,0.5+-1.38524/DY)
ctx.line_to(0.5+-0.0988409/DX,0.5+-0.372577/DY)
ctx.line_to(0.5+-0.920674/DX,0.5+-1.05166/DY)
ctx.set_source (patgra)
ctx.fill()
#T15
ctx.move_to(0.5+-0.920674/DX,0.5+-1.05166/DY)
ctx.line_to(0.5+-0.0988409/DX,0.5+-0.372577/DY)
ctx.line_to(0.5+-0.298659/DX,0.5+-0.260941/DY)
ctx.close_path()
ctx.set_source_rgb (0, 0, 0) # Solid black color
ctx.set_line_width (0.001)
ctx.stroke()
ctx.move_to(0.5+-0.920674/DX,0.5+-1.05166/DY)
ctx.line_to(0.5+-0.0988409/DX,0.5+-0.372577/DY)
ctx.line_to(0.5+-0.298659/DX,0.5+-0.260941/DY)
ctx.set_source (patgra)
ctx.fill()
#T16
ctx.move_to(0.5+0.582496/DX,0.5+-1.27381/DY)
ctx.line_to(0.5+0.286811/DX,0.5+-0.668196/DY)
ctx.line_to(0.5+-0.202964/DX,0.5+-1.38524/DY)
ctx.close_path()
ctx.set_source_rgb (0, 0, 0) # Solid black color
ctx.set_line_width (0.001)
ctx.stroke()
ctx.move_to(0.5+0.582496/DX,0.5+-1.27381/DY)
ctx.line_to(0.5+0.286811/DX,0.5+-0.668196/DY)
ctx.line_to(0.5+-0.202964/DX,0.5+-1.38524/DY)
ctx.set_source (patgra)
ctx.fill()
#T17
ctx.move_to(0.5+-0.202964/DX,0.5+-1.38524/DY)
ctx.line_to(0.5+0.286811/DX,0.5+-0.668196/DY)
ctx.line_to(0.5+-0.0988409/DX,0.5+-0.372577/DY)
ctx.close_path()
ctx.set_source_rgb (0, 0, 0) # Solid black color
ctx.set_line_width (0.001)
ctx.stroke()
ctx.move_to(0.5+-0.202964/DX,0.5+-1.38524/DY)
ctx.line_to(0.5+0.286811/DX,0.5+-0.668196/DY)
ctx.line_to(0.5+-0.0988409/DX,0.5+-0.372577/DY)
ctx.set_source (patgra)
ctx.fill()
#T18
ctx.move_to(0.5+1.17999/DX,0.5+-0.752449/DY)
ctx.line_to(0.5+0.286811/DX,0.5+-0.668196/DY)
ctx.line_to(0.5+0.582496/DX,0.5+-1.27381/DY)
ctx.close_path()
ctx.set_source_rgb (0, 0, 0) # Solid black color
ctx.set_line_width (0.001)
ctx.stroke()
ctx.move_to(0.5+1.17999/DX,0.5+-0.752449/DY)
ctx.line_to(0.5+0.286811/DX,0.5+-0.668196/DY)
ctx.line_to(0.5+0.582496/DX,0.5+-1.27381/DY)
ctx.set_source (patgra)
ctx.fill()
#T19
ctx.move_to(0.5+1.17999/DX,0.5+-0.752449/DY)
ctx.line_to(0.5+0.216484/DX,0.5+-0.117163/DY)
ctx.line_to(0.5+0.286811/DX,0.5+-0.668196/DY)
ctx.close_path()
ctx.set_source_rgb (0, 0, 0) # Solid black color
ctx.set_line_width (0.001)
ctx.stroke()
ctx.move_to(0.5+1.17999/DX,0.5+-0.752449/DY)
ctx.line_to(0.5+0.216484/DX,0.5+-0.117163/DY)
ctx.line_to(0.5+0.286811/DX,0.5+-0.668196/DY)
ctx.set_source (patgra)
ctx.fill()
#T20
ctx.move_to(0.5+1.39677/DX,0.5+0.00773341/DY)
ctx.line_to(0.5+0.733006/DX,0.5+0.0367253/DY)
ctx.line_to(0.5+1.17999/DX,0.5+-0.752449/DY)
ctx.close_path()
ctx.set_source_rgb (0, 0, 0) # Solid black color
ctx.set_line_width (0.001)
ctx.stroke()
ctx.move_to(0.5+1.39677/DX,0.5+0.00773341/DY)
ctx.line_to(0.5+0.733006/DX,0.5+0.0367253/DY)
ctx.line_to(0.5+1.17999/DX,0.5+-0.752449/DY)
ctx.set_source (patgra)
ctx.fill()
#T21
ctx.move_to(0.5+1.17999/DX,0.5+-0.752449/DY)
ctx.line_to(0.5+0.733006/DX,0.5+0.0367253/DY)
ctx.line_to(0.5+0.216484/DX,0.5+-0.117163/DY)
ctx.close_path()
ctx.set_source_rgb (0, 0, 0) # Solid black color
ctx.set_line_width (0.001)
ctx.stroke()
ctx.move_to(0.5+1.17999/DX,0.5+-0.752449/DY)
ctx.line_to(0.5+0.733006/DX,0.5+0.0367253/DY)
ctx.line_to(0.5+0.216484/DX,0.5+-0.117163/DY)
ctx.set_source (patgra)
ctx.fill()
#T22
ctx.move_to(0.5+0.733006/DX,0.5+0.0367253/DY)
ctx.line_to(0.5+0.315068/DX,0.5+0.27295/DY)
ctx.line_to(0.5+0.216484/DX,0.5+-0.117163/DY)
ctx.close_path()
ctx.set_source_rgb (0, 0, 0) # Solid black color
ctx.set_line_width (0.001)
ctx.stroke()
ctx.move_to(0.5+0.733006/DX,0.5+0.0367253/DY)
ctx.line_to(0.5+0.315068/DX,0.5+0.27295/DY)
ctx.line_to(0.5+0.216484/DX,0.5+-0.117163/DY)
ctx.set_source (patgra)
ctx.fill()
#T23
ctx.move_to(0.5+0.141204/DX,0.5+0.419231/DY)
ctx.line_to(0.5+-0.0356276/DX,0.5+0.0513177/DY)
ctx.line_to(0.5+0.315068/DX,0.5+0.27295/DY)
ctx.close_path()
ctx.set_source_rgb (0, 0, 0) # Solid black color
ctx.set_line_width (0.001)
ctx.stroke()
ctx.move_to(0.5+0.141204/DX,0.5+0.419231/DY)
ctx.line_to(0.5+-0.0356276/DX,0.5+0.0513177/DY)
ctx.line_to(0.5+0.315068/DX,0.5+0.27295/DY)
ctx.set_source (patgra)
ctx.fill()
#T24
ctx.move_to(0.5+0.00300866/DX,0.5+0.591802/DY)
ctx.line_to(0.5+-0.0356276/DX,0.5+0.0513177/DY)
ctx.line_to(0.5+0.141204/DX,0.5+0.419231/DY)
ctx.close_path()
ctx.set_source_rgb (0, 0, 0) # Solid black color
ctx.set_line_width (0.001)
ctx.stroke()
ctx.move_to(0.5+0.00300866/DX,0.5+0.591802/DY)
ctx.line_to(0.5+-0.0356276/DX,0.5+0.0513177/DY)
ctx.line_to(0.5+0.141204/DX,0.5+0.419231/DY)
ctx.set_source (patgra)
ctx.fill()
#T25
ctx.move_to(0.5+-0.290873/DX,0.5+0.523926/DY)
ctx.line_to(0.5+-0.0356276/DX,0.5+0.0513177/DY)
ctx.line_to(0.5+0.00300866/DX,0.5+0.591802/DY)
ctx.close_path()
ctx.set_source_rgb (0, 0, 0) # Solid black color
ctx.set_line_width (0.001)
ctx.stroke()
ctx.move_to(0.5+-0.290873/DX,0.5+0.523926/DY)
ctx.line_to(0.5+-0.0356276/DX,0.5+0.0513177/DY)
ctx.line_to(0.5+0.00300866/DX,0.5+0.591802/DY)
ctx.set_source (patgra)
ctx.fill()
#T26
ctx.move_to(0.5+-0.582491/DX,0.5+0.206837/DY)
ctx.line_to(0.5+-0.0356276/DX,0.5+0.0513177/DY)
ctx.line_to(0.5+-0.290873/DX,0.5+0.523926/DY)
ctx.close_path()
ctx.set_source_rgb (0, 0, 0) # Solid black color
ctx.set_line_width (0.001)
ctx.stroke()
ctx.move_to(0.5+-0.582491/DX,0.5+0.206837/DY)
ctx.line_to(0.5+-0.0356276/DX,0.5+0.0513177/DY)
ctx.line_to(0.5+-0.290873/DX,0.5+0.523926/DY)
ctx.set_source (patgra)
ctx.fill()
#T27
ctx.move_to(0.5+-0.508791/DX,0.5+-0.188481/DY)
ctx.line_to(0.5+-0.0356276/DX,0.5+0.0513177/DY)
ctx.line_to(0.5+-0.582491/DX,0.5+0.206837/DY)
ctx.close_path()
ctx.set_source_rgb (0, 0, 0) # Solid black color
ctx.set_line_width (0.001)
ctx.stroke()
ctx.move_to(0.5+-0.508791/DX,0.5+-0.188481/DY)
ctx.line_to(0.5+-0.0356276/DX,0.5+0.0513177/DY)
ctx.line_to(0.5+-0.582491/DX,0.5+0.206837/DY)
ctx.set_source (patgra)
ctx.fill()
#T28
ctx.move_to(0.5+-0.298659/DX,0.5+-0.260941/DY)
ctx.line_to(0.5+-0.0356276/DX,0.5+0.0513177/DY)
ctx.line_to(0.5+-0.508791/DX,0.5+-0.188481/DY)
ctx.close_path()
ctx.set_source_rgb (0, 0, 0) # Solid black color
ctx.set_line_width (0.001)
ctx.stroke()
ctx.move_to(0.5+-0.298659/DX,0.5+-0.260941/DY)
ctx.line_to(0.5+-0.0356276/DX,0.5+0.0513177/DY)
ctx.line_to(0.5+-0.508791/DX,0.5+-0.188481/DY)
ctx.set_source (patgra)
ctx.fill()
#T29
ctx.move_to(0.5+-0.0988409/DX,0.5+-0.372577/DY)
ctx.line_to(0.5+-0.0356276/DX,0.5+0.0513177/DY)
ctx.line_to(0.5+-0.298659/DX,0.5+-0.260941/DY)
ctx.close_path()
ctx.set_source_rgb (0, 0, 0) # Solid black color
ctx.set_line_width (0.001)
ctx.stroke()
ctx.move_to(0.5+-0.0988409/DX,0.5+-0.372577/DY)
ctx.line_to(0.5+-0.0356276/DX,0.5+0.0513177/DY)
ctx.line_to(0.5+-0.298659/DX,0.5+-0.260941/DY)
ctx.set_source (patgra)
ctx.fill()
#T30
ctx.move_to(0.5+0.216484/DX,0.5+-0.117163/DY)
ctx.line_to(0.5+-0.0356276/DX,0.5+0.0513177/DY)
ctx.line_to(0.5+-0.0988409/DX,0.5+-0.372577/DY)
ctx.close_path()
ctx.set_source_rgb (0, 0, 0) # Solid black color
ctx.set_line_width (0.001)
ctx.stroke()
ctx.move_to(0.5+0.216484/DX,0.5+-0.117163/DY)
ctx.line_to(0.5+-0.0356276/DX,0.5+0.0513177/DY)
ctx.line_to(0.5+-0.0988409/DX,0.5+-0.372577/DY)
ctx.set_source (patgra)
ctx.fill()
#T31
ctx.move_to(0.5+0.216484/DX,0.5+-0.117163/DY)
ctx.line_to(0.5+-0.0988409/DX,0.5+-0.372577/DY)
ctx.line_to(0.5+0.286811/DX,0.5+-0.668196/DY)
ctx.close_path()
ctx.set_source_rgb (0, 0, 0) # Solid black color
ctx.set_line_width (0.001)
ctx.stroke()
ctx.move_to(0.5+0.216484/DX,0.5+-0.117163/DY)
ctx.line_to(0.5+-0.0988409/DX,0.5+-0.372577/DY)
ctx.line_to(0.5+0.286811/DX,0.5+-0.668196/DY)
ctx.set_source (patgra)
ctx.fill()
#T32
ctx.move_to(0.5+0.216484/DX,0.5+-0.117163/DY)
ctx.line_to(0.5+0.315068/DX,0.5+0.27295/DY)
ctx.line_to(0.5+-0.0356276/DX,0.5+0.0513177/DY)
ctx.close_path()
ctx.set_source_rgb (0, 0, 0) # Solid black color
ctx.set_line_width (0.001)
ctx.stroke()
ctx.move_to(0.5+0.216484/DX,0.5+-0.117163/DY)
ctx.line_to(0.5+0.315068/DX,0.5+0.27295/DY)
ctx.line_to(0.5+-0.0356276/DX,0.5+0.0513177/DY)
ctx.set_source (patgra)
ctx.fill()

# PRZECIETE TROJKATY
# TI_0
ctx.move_to(0.5+0.216484/DX,0.5+-0.117163/DY)
ctx.line_to(0.5+0.315068/DX,0.5+0.27295/DY)
ctx.line_to(0.5+-0.0356276/DX,0.5+0.0513177/DY)
ctx.set_source (patgre)
ctx.fill()

# OBWOD
ctx.set_line_width (0.01)
ctx.move_to(0.5+1.39677/DX,0.5+0.00773341/DY)
ctx.line_to(0.5+1.16781/DX,0.5+0.760173/DY)
ctx.set_source_rgb (0.666667, 1, 0)
ctx.stroke ()
ctx.move_to(0.5+1.16781/DX,0.5+0.760173/DY)
ctx.line_to(0.5+0.572234/DX,0.5+1.26724/DY)
ctx.set_source_rgb (0.5, 1, 0)
ctx.stroke ()
ctx.move_to(0.5+0.572234/DX,0.5+1.26724/DY)
ctx.line_to(0.5+-0.199325/DX,0.5+1.37446/DY)
ctx.set_source_rgb (0.333333, 1, 0)
ctx.stroke ()
ctx.move_to(0.5+-0.199325/DX,0.5+1.37446/DY)
ctx.line_to(0.5+-0.907339/DX,0.5+1.05187/DY)
ctx.set_source_rgb (0.166667, 1, 0)
ctx.stroke ()
ctx.move_to(0.5+-0.907339/DX,0.5+1.05187/DY)
ctx.line_to(0.5+-1.33295/DX,0.5+0.398518/DY)
ctx.set_source_rgb (0, 1, 0)
ctx.stroke ()
ctx.move_to(0.5+-1.33295/DX,0.5+0.398518/DY)
ctx.line_to(0.5+-1.34029/DX,0.5+-0.384897/DY)
ctx.set_source_rgb (0, 1, 0.166667)
ctx.stroke ()
ctx.move_to(0.5+-1.34029/DX,0.5+-0.384897/DY)
ctx.line_to(0.5+-0.920674/DX,0.5+-1.05166/DY)
ctx.set_source_rgb (0, 1, 0.333333)
ctx.stroke ()
ctx.move_to(0.5+-0.920674/DX,0.5+-1.05166/DY)
ctx.line_to(0.5+-0.202964/DX,0.5+-1.38524/DY)
ctx.set_source_rgb (0, 1, 0.5)
ctx.stroke ()
ctx.move_to(0.5+-0.202964/DX,0.5+-1.38524/DY)
ctx.line_to(0.5+0.582496/DX,0.5+-1.27381/DY)
ctx.set_source_rgb (0, 1, 0.666667)
ctx.stroke ()

# KOLA - DO MOSTKA
ctx.arc(0.5+1.39677/DX,0.5+0.00773341/DY, 0.017 * math.sqrt(2), 0, 2 * math.pi)
ctx.set_source_rgb (1, 0.38, 0) # Solid orange color
ctx.fill ()
ctx.arc(0.5+0.582496/DX,0.5+-1.27381/DY, 0.017 * math.sqrt(2), 0, 2 * math.pi)
ctx.set_source_rgb (1, 0.38, 0) # Solid orange color
ctx.fill ()

# MOSTEK
ctx.move_to(0.5+1.39677/DX,0.5+0.00773341/DY)
ctx.line_to(0.5+0.582496/DX,0.5+-1.27381/DY)
ctx.set_source_rgb (1, 0.38, 0) # Solid color - ORANGE!
ctx.set_line_width (0.017)
ctx.stroke ()

# LABELE - STRZALKI DO TROJKATOW PRZECIETYCH
#Arrow0
ctx.move_to(0.554455,0.522741)
ctx.line_to(1.0625,0.8)
ctx.move_to(0.554455,0.522741)
ctx.line_to(0.575282,0.556892)
ctx.move_to(0.554455,0.522741)
ctx.line_to(0.594444,0.52178)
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
