# Stand-ins for the VMD commands that loopsurf's VMD scripts use, checking
# every argument the way VMD would need it: representation numbers that exist
# (a new molecule has one representation, "mol addrep" adds one), colour ids
# of VMD's 33 named colours (0 to 32), finite numbers that parse, points of three numbers, and selections
# of the forms the scripts write.
#
# usage: tclsh vmd_stubs.tcl SCRIPT [CHAIN]
#   CHAIN, when given, is the chain word every selection must carry.
# Prints "OK reps=<representations> triangles=<triangles> colours=<colour
# changes>" and exits 0, or prints the first problem and exits 1.

set reps 1
set triangles 0
set colours 0
set expectedChain [lindex $argv 1]

proc problem {text} {
    error "VMD stub: $text"
}

proc number {x what} {
    if {![string is double -strict $x]} {
        problem "$what is not a number: '$x'"
    }
    # Tcl reads inf, nan and overflowing numbers as doubles; VMD cannot draw them.
    if {[regexp -nocase {inf|nan} $x] ||
        [catch {expr {abs(double($x)) <= 1.7976931348623157e308}} finite] || !$finite} {
        problem "$what is not finite: '$x'"
    }
}

proc integer {x what} {
    if {![string is entier -strict $x]} {
        problem "$what is not an integer: '$x'"
    }
}

proc colourId {x} {
    integer $x "colour id"
    if {$x < 0 || $x > 32} {
        problem "colour id out of range: $x"
    }
}

proc existingRep {rep molid} {
    integer $rep "representation"
    if {$molid ne "0"} {
        problem "molecule id is not 0: '$molid'"
    }
    if {$rep < 0 || $rep >= $::reps} {
        problem "representation $rep does not exist ($::reps so far)"
    }
}

proc point {p} {
    if {[llength $p] != 3} {
        problem "point without three coordinates: '$p'"
    }
    foreach c $p {
        number $c "coordinate"
    }
}

proc chainWord {word} {
    if {$::expectedChain ne "" && $word ne $::expectedChain} {
        problem "chain '$word', expected '$::expectedChain'"
    }
}

# Selections: "chain C", "chain C and name CA", "chain C and resid N",
# "chain C and name CA and resid N".
proc selection {words} {
    if {[lindex $words 0] ne "chain" || [llength $words] < 2} {
        problem "selection does not begin with a chain: '$words'"
    }
    chainWord [lindex $words 1]
    set rest [lrange $words 2 end]
    if {[lrange $rest 0 2] eq {and name CA}} {
        set rest [lrange $rest 3 end]
    }
    if {[llength $rest] == 0} {
        return
    }
    if {[llength $rest] != 3 || [lindex $rest 0] ne "and" || [lindex $rest 1] ne "resid"} {
        problem "unexpected selection: '$words'"
    }
    integer [lindex $rest 2] "resid"
}

proc mol {args} {
    set sub [lindex $args 0]
    switch -- $sub {
        modstyle {
            if {[llength $args] != 6} { problem "mol modstyle takes 5 arguments: '$args'" }
            existingRep [lindex $args 1] [lindex $args 2]
            if {[lindex $args 3] ni {Tube VDW}} { problem "unknown style '[lindex $args 3]'" }
            number [lindex $args 4] "style radius"
            number [lindex $args 5] "style resolution"
        }
        modselect {
            if {[llength $args] < 5} { problem "mol modselect without a selection: '$args'" }
            existingRep [lindex $args 1] [lindex $args 2]
            selection [lrange $args 3 end]
        }
        modcolor {
            existingRep [lindex $args 1] [lindex $args 2]
            set method [lrange $args 3 end]
            if {[lindex $method 0] eq "ColorID" && [llength $method] == 2} {
                colourId [lindex $method 1]
            } elseif {$method ne "Index"} {
                problem "unknown colouring method: '$method'"
            }
        }
        addrep {
            if {$args ne {addrep 0}} { problem "unexpected '$args'" }
            incr ::reps
        }
        default { problem "unknown mol command '$sub'" }
    }
}

proc color {args} {
    if {[lrange $args 0 1] eq {change rgb}} {
        if {[llength $args] != 6} { problem "color change rgb takes an id and three values" }
        colourId [lindex $args 2]
        foreach c [lrange $args 3 5] {
            number $c "colour component"
            if {$c < 0 || $c > 1} { problem "colour component out of 0..1: $c" }
        }
        incr ::colours
    } elseif {$args eq {Display Background orange3} || $args eq {scale method RGB}} {
    } elseif {[lrange $args 0 1] eq {scale min} && [llength $args] == 3} {
        number [lindex $args 2] "colour scale minimum"
    } else {
        problem "unexpected 'color $args'"
    }
}

proc draw {args} {
    set sub [lindex $args 0]
    switch -- $sub {
        material {
            if {[lindex $args 1] ni {AOChalky Opaque}} { problem "unknown material '$args'" }
        }
        color {
            set c [lindex $args 1]
            if {[string is entier -strict $c]} {
                colourId $c
            } elseif {$c ni {orange gray blue green yellow}} {
                problem "unknown colour '$c'"
            }
        }
        triangle {
            if {[llength $args] != 4} { problem "draw triangle takes three points: '$args'" }
            foreach p [lrange $args 1 3] { point $p }
            incr ::triangles
        }
        cylinder {
            if {[llength $args] != 9 || [lindex $args 3] ne "radius" ||
                [lrange $args 5 7] ne {filled yes resolution}} {
                problem "unexpected cylinder: '$args'"
            }
            point [lindex $args 1]
            point [lindex $args 2]
            number [lindex $args 4] "cylinder radius"
            integer [lindex $args 8] "cylinder resolution"
        }
        sphere {
            if {[llength $args] != 6 || [lindex $args 2] ne "radius" ||
                [lindex $args 4] ne "resolution"} {
                problem "unexpected sphere: '$args'"
            }
            point [lindex $args 1]
            number [lindex $args 3] "sphere radius"
            integer [lindex $args 5] "sphere resolution"
        }
        default { problem "unknown draw command '$sub'" }
    }
}

proc light {args} {
    if {$args ne {2 on}} { problem "unexpected 'light $args'" }
}

if {[catch {source [lindex $argv 0]} message]} {
    puts "FAILED: $message"
    exit 1
}
puts "OK reps=$reps triangles=$triangles colours=$colours"
