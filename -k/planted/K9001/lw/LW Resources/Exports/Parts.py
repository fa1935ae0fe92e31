# The parts of the current drawing as a text file beside it (a sample export script).
print("Parts export")
