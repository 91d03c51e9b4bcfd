# The two commands of the README. Both install what is missing first.
.PHONY: run test deps build build-asan build-fuzz bench fuzz

FUZZ_SECONDS ?= 60

deps:
	@scripts/install-deps

build: deps
	@cmake --preset default >/dev/null
	@cmake --build --preset default

build-asan: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan

build-fuzz: deps
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz

run: build
	@build/bin/mirtaz

test: build build-asan build-fuzz
	ctest --preset default
	ctest --preset asan
	ctest --preset fuzz

# Every fuzz target for FUZZ_SECONDS seconds (default 60); prints the executions per target.
fuzz: build-fuzz
	@FUZZ_SECONDS=$(FUZZ_SECONDS) fuzz/run-all.sh build-fuzz

# The Google Benchmark programs, then start-up and key to screen on an X server of their own.
bench: build
	@for b in build/bin/bench_*; do "$$b"; done
	@bench/screen/run-screen.sh build
