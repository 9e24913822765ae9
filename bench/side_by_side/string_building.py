# String building: a letter appended, the text cut back with a slice, its first
# character's code summed
s = ""
c = 0
for i in range(1, 100001):
    s = s + chr(65 + i % 26)
    if len(s) > 50:
        s = s[10:50]
    c = (c + ord(s[:1])) % 1000003
print(c)
