// Anchor of the test-support library.
