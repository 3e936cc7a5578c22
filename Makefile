# Shortcuts for the scripts in scripts/, which install what is missing first.
JOBS ?= $(shell nproc)
BUILD ?= build
SAN_BUILD ?= build-sanitize
FUZZ_BUILD ?= build-fuzz
HOME_DIR ?= run

.PHONY: run test test-sanitize test-strict tidy fuzz bench build deps deps-test format

deps:
	@bash scripts/install-deps.sh

deps-test:
	@bash scripts/install-deps.sh --test

build: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

run:
	@bash scripts/run.sh

test:
	@bash scripts/test.sh

test-sanitize:
	@bash scripts/test.sh --sanitize

test-strict:
	@bash scripts/test.sh --strict

tidy: build
	@bash scripts/run-tidy.sh $(BUILD)

# Every fuzz target (readers, key decoder, whole program), FUZZ_SECONDS in all, under ASan and
# UBSan (the whole program searches under UBSan alone, then runs what it kept under both).
FUZZ_SECONDS ?= 60
fuzz: deps-test
	@bash scripts/run-fuzzers.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

bench: build
	@bash scripts/run-bench.sh $(BUILD)

format:
	@find src tests fuzz bench -name '*.cpp' -o -name '*.h' 2>/dev/null | xargs clang-format -i
