# WHILE loop with an IF over integers
k = 0
c = 0
while k < 200000:
    k = k + 1
    if k % 3 == 0:
        c = c + 1
print(c)
