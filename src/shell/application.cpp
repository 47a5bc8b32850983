// stub, replaced by the shell
