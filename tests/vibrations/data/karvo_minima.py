#!/usr/bin/env python3
"""Stationary points of this program, found by hand (never in CI or a test).

Newton steps on the Cartesian coordinates with the gradient and the DFORCE
matrix of FORCE NOREOR runs of the program (rigid-body directions left out),
from the CP2K optimum of cp2k_frequencies.txt.

Usage: python3 karvo_minima.py NAME METHOD   (run in a scratch folder; needs the built karvo)
"""
import math
import os
import subprocess
import sys

KARVO = os.environ.get("KARVO", "karvo")


def run(atoms, method):
    s=f"{method} FORCE DFORCE NOREOR\nn\n\n"+"\n".join(f"{a[0]} {a[1]:.10f} 1 {a[2]:.10f} 1 {a[3]:.10f} 1" for a in atoms)+"\n\n"
    open('nt.kar','w').write(s)
    subprocess.run([KARVO,'nt.kar'],check=True)
    L=open('nt.out').read().split('\n')
    n=len(atoms)
    i=[k for k,l in enumerate(L) if 'INTERNAL COORDINATE DERIVATIVES' in l][0]
    g=[]
    for l in L[i+3:i+3+n]: g+= [float(x) for x in l.split()[2:5]]
    i=[k for k,l in enumerate(L) if 'ORIENTATION OF MOLECULE' in l][0]
    x=[c for a in atoms for c in a[1:]]
    gn=float([l for l in L if 'GRADIENT NORM =' in l][0].split()[-1])
    i=[k for k,l in enumerate(L) if 'FULL FORCE MATRIX' in l][0]
    m=3*n; H=[[0.0]*m for _ in range(m)]; cols=None
    for l in L[i+1:]:
        if 'To convert' in l: break
        w=l.split()
        if not w or w[0].startswith('-'): continue
        if '.' not in l: cols=[int(v) for v in w]; continue
        r=int(w[0])
        for c,v in zip(cols,w[1:]): H[r-1][c-1]=float(v); H[c-1][r-1]=float(v)
    return g, x, H, gn
def main(atoms, method, steps=4):
    for it in range(steps):
        g,x,H,gn=run(atoms, method)
        print(it, gn, file=sys.stderr)
        m=len(g)
        A=[[H[i][j]*143.9325 for j in range(m)] for i in range(m)]
        V=[[1.0 if i==j else 0.0 for j in range(m)] for i in range(m)]
        for sweep in range(100):
            off=sum(A[i][j]**2 for i in range(m) for j in range(m) if i!=j)
            if off<1e-20: break
            for p in range(m):
                for q in range(p+1,m):
                    if abs(A[p][q])<1e-30: continue
                    th=(A[q][q]-A[p][p])/(2*A[p][q]); t=(1 if th>=0 else -1)/(abs(th)+math.sqrt(th*th+1)); c=1/math.sqrt(t*t+1); s_=t*c
                    for k in range(m):
                        akp,akq=A[k][p],A[k][q]; A[k][p]=c*akp-s_*akq; A[k][q]=s_*akp+c*akq
                    for k in range(m):
                        apk,aqk=A[p][k],A[q][k]; A[p][k]=c*apk-s_*aqk; A[q][k]=s_*apk+c*aqk
                    for k in range(m):
                        vkp,vkq=V[k][p],V[k][q]; V[k][p]=c*vkp-s_*vkq; V[k][q]=s_*vkp+c*vkq
        step=[0.0]*m
        for k in range(m):
            w=A[k][k]
            if abs(w)>5.0:
                d=sum(V[i][k]*g[i] for i in range(m))
                for i in range(m): step[i]-=V[i][k]*d/w
        x=[x[i]+step[i] for i in range(m)]
        atoms=[(atoms[k][0],x[3*k],x[3*k+1],x[3*k+2]) for k in range(len(atoms))]
    g,x,H,gn=run(atoms, method)
    print('final', gn, file=sys.stderr)
    for a in atoms: print(f"{a[0]} {a[1]:.10f} {a[2]:.10f} {a[3]:.10f}")
src=open(os.path.join(os.path.dirname(os.path.abspath(__file__)), 'cp2k_frequencies.txt')).read().split('\n')
i=src.index('case '+sys.argv[1]+' '+sys.argv[2])
atoms=[]
for l in src[i+1:]:
    if l.startswith('freq'): break
    w=l.split(); atoms.append((w[0],float(w[1]),float(w[2]),float(w[3])))
main(atoms, sys.argv[2])
