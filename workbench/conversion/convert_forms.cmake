# vutils_convert_forms: TFormConvert1, TFormConvert2
