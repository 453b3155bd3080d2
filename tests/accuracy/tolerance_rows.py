#!/usr/bin/env python3
"""The rows of tests/accuracy_test.cpp's tolerance table: the standard's rules for the tolerances
from a grade, worked apart from the program's code, with the rounding decided on exact fractions.

usage: python3 tests/accuracy/tolerance_rows.py > tests/accuracy/tolerance_rows.inc
"""
import math
from fractions import Fraction
MN=[0.5,2,3.5,6,10,16,25,40,70]
D=[5,20,50,125,280,560,1000,1600,2500,4000,6000,8000,10000]
B=[4,10,20,40,80,160,250,400,650,1000]
RMN=[0.2,0.5,0.8,1.0,1.5,2.5,4,6,10]
RD=[5,20,50,125,280,560,1000]
def mean(bounds,v):
    if v is None or not (v>=bounds[0]): return None
    for i in range(1,len(bounds)):
        if v<=bounds[i]: return math.sqrt(bounds[i-1]*bounds[i])
    return None
F=[ # name, grades, kind, f
 ("fpt",0,'md',lambda m,d,b: 0.3*(m+0.4*math.sqrt(d))+4),
 ("Fp",0,'md',lambda m,d,b: 0.3*m+1.25*math.sqrt(d)+7),
 ("Fa",0,'md',lambda m,d,b: 3.2*math.sqrt(m)+0.22*math.sqrt(d)+0.7),
 ("ffa",0,'md',lambda m,d,b: 2.5*math.sqrt(m)+0.17*math.sqrt(d)+0.5),
 ("fHa",0,'md',lambda m,d,b: 2*math.sqrt(m)+0.14*math.sqrt(d)+0.5),
 ("Fb",0,'db',lambda m,d,b: 0.1*math.sqrt(d)+0.63*math.sqrt(b)+4.2),
 ("ffb",0,'db',lambda m,d,b: 0.07*math.sqrt(d)+0.45*math.sqrt(b)+3),
 ("fHb",0,'db',lambda m,d,b: 0.07*math.sqrt(d)+0.45*math.sqrt(b)+3),
 ("Fr",0,'md',lambda m,d,b: 0.24*m+1.0*math.sqrt(d)+5.6),
 ("Fi",4,'r',lambda m,d,b: 3.2*m+1.01*math.sqrt(d)+6.4),
 ("fi",4,'r',lambda m,d,b: 2.96*m+0.01*math.sqrt(d)+0.8),
]
def factor(q):
    s=q-5
    h=math.floor(s/2)
    p=math.ldexp(1.0,h)
    return p if s%2==0 else p*math.sqrt(2)
def rnd(v):
    x=Fraction(v)
    step = Fraction(1) if v>10 else (Fraction(1,2) if v>=5 else Fraction(1,10))
    q=x/step
    n=math.floor(q); r=q-n
    if r>Fraction(1,2) or (r==Fraction(1,2) and n%2==1): n+=1
    return float(n*step)  # n*step exact decimal -> nearest double
def tol(i,q,m,d,b):
    name,lo,kind,f=F[i]
    if q<lo or q>12: return None
    if kind=='md': mm=mean(MN,m); dd=mean(D,d); bb=0
    elif kind=='r': mm=mean(RMN,m); dd=mean(RD,d); bb=0
    else: mm=0; dd=mean(D,d); bb=mean(B,b)
    if mm is None or dd is None or bb is None: return None
    return rnd(f(mm,dd,bb)*factor(q))
def up(x): return math.nextafter(x, math.inf)
rows=[]
def add(label,q,m,d,b):
    vals=[tol(i,q,m,d,b) for i in range(11)]
    rows.append((label,q,m,d,b,vals))
# every bound of every interval table: at it, and the next double above it
for bd in D:
    add("d_%g"%bd,5,3,bd,15); add("d_above_%g"%bd,5,3,up(bd),15)
for bm in MN:
    add("mn_%g"%bm,5,bm,100,15); add("mn_above_%g"%bm,5,up(bm),100,15)
for bb in B:
    add("b_%g"%bb,5,3,100,bb); add("b_above_%g"%bb,5,3,100,up(bb))
for bm in RMN:
    add("radial_mn_%g"%bm,6,bm,100,15); add("radial_mn_above_%g"%bm,6,up(bm),100,15)
for bd in RD:
    add("radial_d_%g"%bd,6,0.8,bd,15); add("radial_d_above_%g"%bd,6,0.8,up(bd),15)
for q in range(-1,14):
    add("grade_%d"%q if q>=0 else "grade_minus_1",q,3,100,15)
add("below_every_size",5,0.1,4,3)
def c(v):
    if v is None: return "no"
    return repr(v)
def num(x): return repr(float(x))
print("// Written by tests/accuracy/tolerance_rows.py.\n// clang-format off")
for label,q,m,d,b,vals in rows:
    print('    {"%s", %d, %s, %s, %s, {%s}},'%(label.replace('.','_'),q,num(m),num(d),num(b),", ".join(c(v) for v in vals)))
print("// clang-format on")
