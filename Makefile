# The README's commands. Each installs what is missing first (scripts/install-deps.sh).
JOBS ?= $(shell nproc)
BUILD ?= build
SAN_BUILD ?= build-sanitize
FUZZ_BUILD ?= build-fuzz
HOME_DIR ?= run

.PHONY: run test test-sanitize fuzz bench build deps deps-test format

deps:
	@bash scripts/install-deps.sh

deps-test:
	@bash scripts/install-deps.sh --test

build: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

# Builds the program, puts it and the example tables into its home folder, and starts it there.
run: build
	@bash scripts/prepare-home.sh $(BUILD) $(HOME_DIR)
	@cd $(HOME_DIR) && ./veldrix2

test: deps-test
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-sanitize: deps-test
	@cmake -S . -B $(SAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DVELDRIX_SANITIZE=ON -DVELDRIX_BENCH=OFF >/dev/null
	@cmake --build $(SAN_BUILD) -j $(JOBS)
	@cd $(SAN_BUILD) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

# Each file reader's fuzz target for FUZZ_SECONDS, under AddressSanitizer and UBSan.
FUZZ_SECONDS ?= 60
fuzz: deps-test
	@bash scripts/run-fuzzers.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

bench: build
	@bash scripts/run-bench.sh $(BUILD)

format:
	@find src tests fuzz bench -name '*.cpp' -o -name '*.h' 2>/dev/null | xargs clang-format -i
