# The two entry points: `make run` builds and starts Kelvaro, `make test`
# builds and runs every test (debug, sanitizers, fuzzing). Both install the
# Debian packages they need first.
.PHONY: run test deps-run deps-test build-release test-dev test-asan fuzz bench clean

# The stages share the machine's cores and the build tree; `make -j test`
# must still run them one after another.
.NOTPARALLEL:

JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60

run: deps-run build-release
	scripts/run-kelvaro build/release

test: deps-test test-dev test-asan fuzz

deps-run:
	scripts/install-deps run

deps-test:
	scripts/install-deps test

build-release:
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

test-dev:
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS)
	ctest --preset dev -j $(JOBS)

test-asan:
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

fuzz: deps-test
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	scripts/run-fuzzers build/fuzz $(FUZZ_SECONDS)

bench: deps-test
	cmake --preset bench
	cmake --build --preset bench -j $(JOBS)
	scripts/run-benchmarks build/bench

clean:
	rm -rf build
