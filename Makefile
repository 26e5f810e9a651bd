# The two set-up commands of the README. Each installs what is missing first.
JOBS ?= $(shell nproc)
PRESET_TEST := $(if $(filter true,$(CI)),ci,debug)
RUN_ARGS ?=

.PHONY: deps run test build bench format clean

deps:
	bash scripts/install-deps.sh

build: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

run: build
	./build/release/toyshop $(RUN_ARGS)

test: deps
	cmake --preset $(PRESET_TEST)
	cmake --build --preset $(PRESET_TEST) -j $(JOBS)
	ctest --preset $(PRESET_TEST) -j $(JOBS)

bench: build
	for b in build/release/bench/*_bench; do $$b; done

format:
	clang-format -i $$(git ls-files '*.h' '*.cpp')

clean:
	rm -rf build
