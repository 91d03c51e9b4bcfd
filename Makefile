# The two commands of the README. Both install what is missing first.
.PHONY: run test deps build build-asan build-fuzz bench fuzz package deps-windows test-windows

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

# Only the program and its help document, quietly: the build's output is shown when it fails.
run: deps
	@out=$$(cmake --preset default 2>&1 && cmake --build --preset default --target mirtaz mirtaz_help 2>&1) \
		|| { printf '%s\n' "$$out" >&2; exit 1; }
	@build/bin/mirtaz

# The Windows half runs too: about three minutes on a clean two-core machine, the packages'
# download included, so the Windows build is proven on every run.
test: build build-asan build-fuzz test-windows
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

# The Debian package, build-package/mirtaz_<version>_amd64.deb: only the program and what the
# package holds are built, quietly; the output is shown when a step fails.
package: deps
	@out=$$(cmake --preset package 2>&1 && cmake --build --preset package 2>&1 \
		&& cpack --preset package 2>&1) || { printf '%s\n' "$$out" >&2; exit 1; }
	@ls build-package/mirtaz_*.deb

deps-windows:
	@scripts/install-deps windows

# The portable core and its tests cross-compiled for Windows (mingw-w64) and run under Wine.
test-windows: deps-windows
	@cmake --preset windows >/dev/null
	@cmake --build --preset windows
	ctest --preset windows
