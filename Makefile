# The two commands of the README. Both install what is missing first: `make run` what building
# and running the program needs, `make test` what the tests need besides.
.PHONY: run test deps deps-run build build-asan build-fuzz bench fuzz package deps-windows \
	test-windows package-windows

FUZZ_SECONDS ?= 60

# A compiler cache, when one is installed, for every build. Paths are taken relative to the
# project, so a fresh clone elsewhere finds what another clone compiled.
CCACHE := $(shell command -v ccache 2>/dev/null)
LAUNCHER := $(if $(CCACHE),-DCMAKE_CXX_COMPILER_LAUNCHER=$(CCACHE))
export CCACHE_BASEDIR := $(CURDIR)
export CCACHE_NOHASHDIR := 1
export CCACHE_SLOPPINESS := pch_defines,time_macros,include_file_mtime,include_file_ctime

deps:
	@scripts/install-deps test

deps-run:
	@scripts/install-deps

build: deps
	@cmake --preset default $(LAUNCHER) >/dev/null
	@cmake --build --preset default

build-asan: deps
	@cmake --preset asan $(LAUNCHER) >/dev/null
	@cmake --build --preset asan

build-fuzz: deps
	@cmake --preset fuzz $(LAUNCHER) >/dev/null
	@cmake --build --preset fuzz

# Only the program and its help document, quietly: the build's output is shown when it fails. A
# build folder that no `make test` has set up is set up for the program alone, which needs none
# of the tests' packages; `make test` later adds the rest to the same folder.
PROGRAM_ONLY := -DMIRTAZ_DEVELOPER=OFF -DBUILD_TESTING=OFF -DMIRTAZ_BUILD_BENCH=OFF \
	-DMIRTAZ_BUILD_TOOLS=OFF
run: deps-run
	@out=$$( { [ -f build/CMakeCache.txt ] || cmake --preset default $(LAUNCHER) $(PROGRAM_ONLY); } 2>&1 \
		&& cmake --build --preset default --target mirtaz mirtaz_help 2>&1) \
		|| { printf '%s\n' "$$out" >&2; exit 1; }
	@build/bin/mirtaz

# The Linux suites first, each run whatever the one before gave, then the Windows half (under a
# minute on a clean two-core machine once its packages are installed), so that a Windows failure
# cannot hide the Linux results.
test: build build-asan build-fuzz
	@status=0; \
	ctest --preset default || status=1; \
	ctest --preset asan || status=1; \
	ctest --preset fuzz || status=1; \
	$(MAKE) --no-print-directory test-windows || status=1; \
	exit $$status

# Every fuzz target for FUZZ_SECONDS seconds (default 60); prints the executions per target.
fuzz: build-fuzz
	@FUZZ_SECONDS=$(FUZZ_SECONDS) fuzz/run-all.sh build-fuzz

# The Google Benchmark programs, then start-up and key to screen on an X server of their own, and
# the Windows program's start-up under Wine (the package's program, as users get it). The
# benchmarks are outside the default build: `make test` does not wait for them.
bench: build deps-windows
	@cmake --build --preset default --target mirtaz_benchmarks
	@for b in build/bin/bench_*; do "$$b"; done
	@bench/screen/run-screen.sh build
	@cmake --preset windows $(LAUNCHER) >/dev/null
	@cmake --build --preset windows --target screen_floor_window_win32
	@cmake --preset windows-package $(LAUNCHER) >/dev/null
	@cmake --build --preset windows-package --target mirtaz_win32
	@bench/screen/run-wine-screen.sh build build-windows build-windows-package/bin/Mirtaz.exe

# The Debian package, build-package/mirtaz_<version>_amd64.deb: only the program and what the
# package holds are built, quietly; the output is shown when a step fails.
package: deps
	@out=$$(cmake --preset package $(LAUNCHER) 2>&1 && cmake --build --preset package 2>&1 \
		&& cpack --preset package 2>&1) || { printf '%s\n' "$$out" >&2; exit 1; }
	@ls build-package/mirtaz_*.deb

deps-windows:
	@scripts/install-deps windows

# The Windows program's package, build-windows-package/Mirtaz-<version>-win64.zip: Mirtaz.exe
# (static, stripped), Mirtaz.chm and a read-me, quietly; the output is shown when a step fails.
package-windows: deps-windows
	@out=$$(cmake --preset windows-package $(LAUNCHER) 2>&1 \
		&& cmake --build --preset windows-package 2>&1) || { printf '%s\n' "$$out" >&2; exit 1; }
	@ls build-windows-package/Mirtaz-*-win64.zip

# The portable core, the window layer and their tests cross-compiled for Windows (mingw-w64) and run under Wine, with
# the Windows program, its resources, help and package, and the test bench it is tested on.
test-windows: deps-windows
	@cmake --preset windows $(LAUNCHER) >/dev/null
	@cmake --build --preset windows
	ctest --preset windows
