# Numeric FOR loop: a multiply-add into a real
s = 0.0
for i in range(1, 200001):
    s = s + i * 3
print("%.0f" % s)
