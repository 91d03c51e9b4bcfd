# The two commands of the README. Both install what is missing first.
.PHONY: run test deps build build-asan bench

deps:
	@scripts/install-deps

build: deps
	@cmake --preset default >/dev/null
	@cmake --build --preset default

build-asan: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan

# Only the program and its help document, quietly: the build's output is shown when it fails.
run: deps
	@out=$$(cmake --preset default 2>&1 && cmake --build --preset default --target mirtaz mirtaz_help 2>&1) \
		|| { printf '%s\n' "$$out" >&2; exit 1; }
	@build/bin/mirtaz

test: build build-asan
	ctest --preset default
	ctest --preset asan

bench: build
	@for b in build/bin/bench_*; do "$$b"; done

.PHONY: package
# The Debian package, build/mirtaz_<version>_amd64.deb.
package: build
	@cmake --build --preset default --target package

.PHONY: deps-windows test-windows
deps-windows:
	@scripts/install-deps windows

# The portable core and its tests cross-compiled for Windows (mingw-w64) and run under Wine.
test-windows: deps-windows
	@cmake --preset windows >/dev/null
	@cmake --build --preset windows
	ctest --preset windows

# About three minutes on a clean two-core machine, the packages' download included: part of the
# whole suite, so the Windows half is proven on every run.
test: test-windows
