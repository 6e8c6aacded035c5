#!/usr/bin/python3
"""Run by hand (never in CI): writes the ethane data sets of this test and
the least-squares superposition (Kabsch, numpy) that the docking is checked
against; the numbers go to reference.txt."""
import numpy as np

C = [(0.765, 0, 0), (-0.765, 0, 0)]
H = []
for k in range(3):
    a = np.radians(120 * k)
    H.append((1.165, 1.02 * np.cos(a), 1.02 * np.sin(a)))
    H.append((-1.165, 1.02 * np.cos(a + np.pi / 3), 1.02 * np.sin(a + np.pi / 3)))
atoms = [("C", C[0]), ("C", C[1])] + [("H", h) for h in H]
xyz = np.array([p for _, p in atoms], float)


def block(names, pts, flag):
    return "".join("%-2s %12.6f %d %12.6f %d %12.6f %d\n" % (n, p[0], flag, p[1], flag, p[2], flag) for n, p in zip(names, pts))


names = [n for n, _ in atoms]
# the reference: turned 30 degrees about z, shifted, two equivalent hydrogens
# (3 and 5, on the same carbon) exchanged, and the hydrogens listed first
t = np.radians(30)
rot = np.array([[np.cos(t), -np.sin(t), 0], [np.sin(t), np.cos(t), 0], [0, 0, 1]])
ref = xyz @ rot.T + np.array([1.0, -2.0, 0.5])
order = [2, 3, 4, 5, 6, 7, 0, 1]
ref = ref[order]
rnames = [names[i] for i in order]
ref[[0, 2]] = ref[[2, 0]]  # H3 <-> H5
open("ref.kar", "w").write(" 1SCF\nethane, the reference\nturned, moved, reordered\n" + block(rnames, ref, 1) + "\n")

# the data set: the same ethane, each atom moved by about 0.05 A
rng = np.random.default_rng(7)
d = rng.normal(size=xyz.shape)
d = 0.05 * d / np.linalg.norm(d, axis=1)[:, None]
moved = xyz + d
open("same.kar", "w").write(' 1SCF GEO_REF="./ref.kar"\nethane, the reference itself\nbefore it was turned and reordered\n' + block(names, xyz, 1) + "\n")
open("ethane.kar", "w").write(' 1SCF GEO_REF="./ref.kar"10\nethane 0.05 A from its reference\nrestrained\n' + block(names, moved, 1) + "\n")

# least squares: the reference in the data set's order onto the data set
back = np.empty_like(ref)
inv = {o: k for k, o in enumerate(order)}
r2 = ref.copy()
r2[[0, 2]] = r2[[2, 0]]
for i in range(8):
    back[i] = r2[inv[i]]
P = moved - moved.mean(0)
Q = back - back.mean(0)
U, S, Vt = np.linalg.svd(Q.T @ P)
D = np.diag([1, 1, np.sign(np.linalg.det(U @ Vt))])
R = U @ D @ Vt
fit = Q @ R
rms = np.sqrt(((fit - P) ** 2).sum() / 8)
open("reference.txt", "w").write("# numpy %s Kabsch superposition of ref.kar onto ethane.kar\nrms %.6f\nsum_of_squares %.6f\n" % (np.__version__, rms, ((fit - P) ** 2).sum()))
print(open("reference.txt").read())
