# A subroutine entered and left: a call of a function
s = 0


def add_step():
    global s
    s = s + 2


for i in range(1, 200001):
    add_step()
print(s)
