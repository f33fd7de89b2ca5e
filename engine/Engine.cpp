// Placeholder until the frame driver lands.
