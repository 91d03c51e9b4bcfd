// Compiles the test suites' shared precompiled header; never run.
int main() {
    return 0;
}
