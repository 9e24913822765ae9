# Start-up and exit of an empty program
