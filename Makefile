# Every target installs what it needs first, so each works on a fresh Debian 12 machine.
.PHONY: deps run-deps package-deps programs build run check test test-asan fuzz windows-build windows-check bench \
	accuracy dist-build package package-check dist lint format clean

JOBS ?= $(shell nproc)

deps:
	@scripts/install-deps --test

run-deps:
	@scripts/install-deps --run

package-deps:
	@scripts/install-deps --package

# The programs alone: what running them needs, without the test tools.
programs: run-deps
	@cmake --preset default -DTARVIK_BUILD_TESTS=OFF >/dev/null
	@cmake --build --preset default -j $(JOBS)

build: deps
	@cmake --preset default -DTARVIK_BUILD_TESTS=ON >/dev/null
	@cmake --build --preset default -j $(JOBS)

run: programs
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
		./build/bin/Tarvik25; \
	else \
		echo "No display (DISPLAY and WAYLAND_DISPLAY are unset): starting tarvik-eval instead."; \
		./build/bin/tarvik-eval; \
	fi

# The inner loop: the build and the default suite, without the sanitizers, Wine or the package.
check: build
	ctest --preset default -j $(JOBS)

# Everything CI checks: the sanitizer build, the Windows programs and their tests under Wine, a
# short fuzzing run, the Debian package installed and removed, then the whole suite.
test: build
	@scripts/check-format
	@$(MAKE) --no-print-directory lint
	@$(MAKE) --no-print-directory test-asan
	@$(MAKE) --no-print-directory windows-check
	@$(MAKE) --no-print-directory fuzz FUZZ_SECONDS=30
	@$(MAKE) --no-print-directory package-check
	ctest --preset default -j $(JOBS)

test-asan: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

FUZZ_SECONDS ?= 60
fuzz: deps
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j $(JOBS)
	scripts/fuzz $(FUZZ_SECONDS)

# The three programs for Windows (MinGW-w64, against a static Qt that scripts/build-qt-windows makes
# once into ~/.cache/tarvik: 20 to 40 minutes), tested under Wine on a virtual X server.
windows-build: deps
	@qt=$$(scripts/build-qt-windows) && cmake --preset windows -DTARVIK_QT_WINDOWS="$$qt" >/dev/null
	@cmake --build --preset windows -j $(JOBS)

windows-check: windows-build
	@status=0; xvfb-run -a -s "-screen 0 1600x1200x24" ctest --preset windows -j $(JOBS) || status=$$?; \
		WINEPREFIX="$(CURDIR)/build-windows/wine" wineserver -k 2>/dev/null; exit $$status

# Against the peers a user would pick instead; installs them when missing.
bench: deps
	@scripts/install-deps --bench
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS)
	./build-release/bin/tarvik-bench --benchmark_repetitions=9 --benchmark_report_aggregates_only=true
	/usr/bin/python3 bench/run_bench.py build-release

accuracy: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS)
	/usr/bin/python3 bench/accuracy.py ./build-release/bin/tarvik-accuracy-probe

dist-build: package-deps
	@cmake --preset dist >/dev/null
	@cmake --build --preset dist -j $(JOBS)

# build-dist/tarvik_2.5-1_amd64.deb, installed on this machine and removed again by its check.
package: dist-build
	@rm -f build-dist/tarvik_*.deb
	@cd build-dist && cpack -G DEB >/dev/null
package-check: deps package
	tests/dist/run-package-installation build-dist/tarvik_2.5-1_amd64.deb

# build-dist/Tarvik-2.5/ is the folder to ship; build-dist/Tarvik-2.5.tar.gz packs it. For Windows,
# build-dist/Tarvik-2.5-windows/ and its .zip, checked under Wine as a user would use them.
dist: package-check windows-build
	@rm -rf build-dist/Tarvik-2.5 build-dist/Tarvik-2.5.tar.gz
	@cmake --install build-dist --component folder --prefix build-dist/Tarvik-2.5 >/dev/null
	@cd build-dist && cmake -E tar czf Tarvik-2.5.tar.gz Tarvik-2.5
	tests/dist/run-setup-installation build-dist
	@rm -rf build-dist/Tarvik-2.5-windows build-dist/Tarvik-2.5-windows.zip
	@cmake --install build-windows --prefix build-dist/Tarvik-2.5-windows >/dev/null
	@cd build-dist && cmake -E tar cf Tarvik-2.5-windows.zip --format=zip Tarvik-2.5-windows
	@rm -rf build-dist/unpacked && mkdir build-dist/unpacked
	@cd build-dist/unpacked && cmake -E tar xf ../Tarvik-2.5-windows.zip
	tests/windows/run-windows-distribution build-dist/unpacked/Tarvik-2.5-windows \
		build-windows/bin/read_shell_link.exe
	@rm -rf build-dist/unpacked
	@echo "Debian package: build-dist/tarvik_2.5-1_amd64.deb"
	@echo "distribution folder: build-dist/Tarvik-2.5"
	@echo "archive: build-dist/Tarvik-2.5.tar.gz"
	@echo "Windows: build-dist/Tarvik-2.5-windows and build-dist/Tarvik-2.5-windows.zip"

# clang-tidy's bug-prone and performance checks on the programs' sources.
lint: build
	scripts/lint build

format:
	@git ls-files --cached --others --exclude-standard '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build build-asan build-release build-dist build-fuzz build-windows
