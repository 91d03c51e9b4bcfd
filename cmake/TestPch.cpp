// The translation unit that compiles the test suites' shared precompiled header.
