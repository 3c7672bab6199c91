"""The Python module brelmix built by CMake for pip (pyproject.toml).

The library is linked into the module (BRELMIX_STATIC), so the installed package is the
module, its type stubs and py.typed alone. The CMake build folder is build-pip in the
checkout, or BRELMIX_PIP_BUILD_DIR; BRELMIX_PIP_CMAKE_ARGS adds configure arguments (the
tests give the build type and warning flags of their own build, so that ccache hands this
build the objects it already made); CMAKE_BUILD_PARALLEL_LEVEL sets the jobs (2 unless set).
"""
import os
import pathlib
import shlex
import shutil
import subprocess
import sys

from setuptools import Extension, setup
from setuptools.command.build_ext import build_ext

ROOT = pathlib.Path(__file__).resolve().parent


class CMakeBuild(build_ext):
    def build_extension(self, ext):
        build = pathlib.Path(os.environ.get("BRELMIX_PIP_BUILD_DIR", ROOT / "build-pip"))
        configure = ["cmake", "-S", str(ROOT), "-B", str(build),
                     "-DCMAKE_BUILD_TYPE=Release", f"-DPython3_EXECUTABLE={sys.executable}",
                     "-DBRELMIX_PYTHON=ON", "-DBRELMIX_STATIC=ON", "-DBRELMIX_QT=OFF",
                     "-DBRELMIX_BUILD_TESTS=OFF", "-DBRELMIX_BUILD_BENCH=OFF"]
        if shutil.which("ninja"):
            configure += ["-G", "Ninja"]
        configure += shlex.split(os.environ.get("BRELMIX_PIP_CMAKE_ARGS", ""))
        subprocess.run(configure, check=True)
        env = dict(os.environ)
        env.setdefault("CMAKE_BUILD_PARALLEL_LEVEL", "2")
        subprocess.run(["cmake", "--build", str(build), "--target", "brelmix_python"], check=True, env=env)
        built = build / "python" / "module" / "brelmix"
        target = pathlib.Path(self.get_ext_fullpath(ext.name))
        target.parent.mkdir(parents=True, exist_ok=True)
        for item in built.iterdir():
            if item.name.startswith("__init__.") or item.name == "py.typed":
                shutil.copy2(item, target.parent / item.name)


setup(ext_modules=[Extension("brelmix.__init__", sources=[])], cmdclass={"build_ext": CMakeBuild})
