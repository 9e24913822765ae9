# An array filled, then summed
a = [0.0] * 100001
s = 0.0
for i in range(0, 100000):
    a[i] = i * 2 + 1
for i in range(0, 100000):
    s = s + a[i]
print("%.0f" % s)
